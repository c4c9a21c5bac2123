// Archive records made and read without any of the program's code, so that a mistake in its layout
// cannot cancel itself out.
#pragma once

#include <map>
#include <string>
#include <string_view>

// Texts by field name. Empty ones are left out.
using Texts = std::map<std::string, std::string>;

// Every field filled with a text of its own, in Windows-1252; the words match the figures.
Texts SampleSlip();

// The slip as the live record with this number.
Texts Numbered(int number, Texts slip = {});

// 332 bytes, with junk behind each text.
std::string RecordBytes(const Texts& texts);

Texts RecordAt(std::string_view archive, int position);
