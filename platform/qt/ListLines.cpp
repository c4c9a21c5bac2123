/*
 * Packs lines into large blocks and announces them to the view in batches, with published_ marking
 * how many the view knows.
 */
#include "platform/qt/ListLines.h"

#include <algorithm>

#include "platform/qt/Convert.h"

namespace platform::qt {
namespace {

constexpr std::size_t kBlockSize = 1 << 20;

}  // namespace

void ListLines::Clear() {
  beginResetModel();
  lines_.clear();
  blocks_.clear();
  published_ = 0;
  endResetModel();
}

void ListLines::Add(std::string_view line) {
  // Only the first line of a batch queues a call; later ones find it pending.
  if (Count() == published_) {
    QMetaObject::invokeMethod(this, &ListLines::Publish, Qt::QueuedConnection);
  }
  // A block that had to grow would move and leave the views in lines_ dangling.
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < line.size()) {
    blocks_.emplace_back().reserve(std::max(kBlockSize, line.size()));
  }
  std::string& block = blocks_.back();
  lines_.emplace_back(block.data() + block.size(), line.size());
  block += line;
}

void ListLines::Publish() {
  if (Count() == published_) return;
  // Both ends are included: with 5 known and 8 stored, rows 5 to 7 are announced.
  beginInsertRows({}, published_, Count() - 1);
  published_ = Count();
  endInsertRows();
}

int ListLines::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

QVariant ListLines::data(const QModelIndex& index, int role) const {
  if (role == Qt::DisplayRole) return ToOneLine(At(index.row()));
  if (role == Qt::SizeHintRole) return lineSize_;
  return {};
}

}  // namespace platform::qt
