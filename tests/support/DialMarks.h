// Where the marks of the 66 by 66 clock lie, from 12 o'clock on. They are not symmetric.
#pragma once

#include <array>

#include "platform/Graphics.h"

inline constexpr std::array<platform::TRect, 12> kMarks = {{
    {30, 2, 36, 8},
    {45, 7, 49, 11},
    {55, 18, 59, 22},
    {58, 30, 64, 36},
    {55, 45, 59, 49},
    {44, 55, 48, 59},
    {30, 58, 36, 64},
    {17, 55, 21, 59},
    {7, 44, 11, 48},
    {2, 30, 8, 36},
    {7, 17, 11, 21},
    {18, 7, 22, 11},
}};
