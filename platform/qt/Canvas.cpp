#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <new>

#include "platform/qt/Convert.h"
#include "platform/qt/Look.h"

namespace platform {

TRect TCanvas::ClipRect() const { return {0, 0, image_.width(), image_.height()}; }

void TCanvas::FillRect(TRect rect) { Fill(rect, BrushColor); }

void TCanvas::LineTo(TPoint point) {
  const TPoint from = position_;
  position_ = point;
  if (image_.isNull()) return;
  if (Pen.Width <= 1) return DrawThinLine(from, point);

  QPainter painter(&image_);
  painter.setPen(QPen(qt::ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap));
  if (Pen.Width % 2 != 0) painter.translate(0.5, 0.5);  // so that its edges are those of pixels
  painter.drawLine(from.X, from.Y, point.X, point.Y);
}

// Qt gives no promise on the last pixel of a line, so the pixels are chosen here (Bresenham).
void TCanvas::DrawThinLine(TPoint from, TPoint to) {
  const QRgb color = qt::ToQColor(Pen.Color).rgb();
  const int width = std::abs(to.X - from.X);
  const int height = std::abs(to.Y - from.Y);
  int error = width - height;
  for (TPoint at = from; at != to;) {
    if (image_.valid(at.X, at.Y)) image_.setPixel(at.X, at.Y, color);
    const int doubled = 2 * error;
    if (doubled > -height) {
      error -= height;
      at.X += from.X < to.X ? 1 : -1;
    }
    if (doubled < width) {
      error += width;
      at.Y += from.Y < to.Y ? 1 : -1;
    }
  }
}

void TCanvas::CopyRect(TRect target, const TCanvas& source, TRect sourceRect) {
  if (image_.isNull()) return;
  QPainter(&image_).drawImage(qt::ToQRect(target), source.image_, qt::ToQRect(sourceRect));
}

void TCanvas::Draw(TPoint topLeft, const TBitmap& bitmap) {
  if (image_.isNull()) return;
  QPainter(&image_).drawImage(topLeft.X, topLeft.Y, bitmap.Image());
}

void TCanvas::DrawEmbossedFrame(TRect rect, TColor topLeft, TColor bottomRight) {
  const auto [left, top, right, bottom] = rect;
  Fill({left, top, right - 1, top + 1}, topLeft);
  Fill({left, top, left + 1, bottom - 1}, topLeft);
  Fill({right - 1, top, right, bottom}, bottomRight);
  Fill({left, bottom - 1, right, bottom}, bottomRight);
}

void TCanvas::Fill(TRect rect, TColor color) {
  if (image_.isNull()) return;
  QPainter(&image_).fillRect(qt::ToQRect(rect), qt::ToQColor(color));
}

TBitmap::TBitmap(int width, int height)
    : image_(std::make_unique<QImage>(width, height, QImage::Format_RGB32)), canvas_(*image_) {
  if (image_->isNull() && width > 0 && height > 0) throw std::bad_alloc();
  image_->fill(Qt::white);
}

TBitmap::~TBitmap() = default;

}  // namespace platform
