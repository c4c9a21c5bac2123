// The lines of a list box, packed for the million: little more memory than their own bytes, and
// no word to the view for each line added.
#pragma once

#include <QAbstractListModel>
#include <QSize>

#include <deque>
#include <string>
#include <string_view>

namespace platform::qt {

class ListLines : public QAbstractListModel {
 public:
  explicit ListLines(QSize lineSize) : lineSize_(lineSize) {}

  void Clear();
  void Add(std::string_view line);

  // Tells the view of the lines added since the last call. The event loop does so by itself
  // before the next repaint.
  void Publish();

  int Count() const { return static_cast<int>(lines_.size()); }
  std::string_view At(int index) const { return lines_[index]; }

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QSize lineSize_;
  std::deque<std::string> blocks_;      // each is filled within its capacity, so it never moves
  std::deque<std::string_view> lines_;  // into the blocks
  int published_ = 0;
};

}  // namespace platform::qt
