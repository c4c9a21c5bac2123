// Pixel-exact drawing on off-screen bitmaps. Nothing is antialiased, and a copy always replaces
// the pixels beneath it.
#pragma once

#include <memory>

#include "platform/Graphics.h"

class QImage;

namespace platform {

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

class TBitmap;

class TCanvas {
 public:
  explicit TCanvas(QImage& image) : image_(image) {}

  // The whole area.
  TRect ClipRect() const;

  void FillRect(TRect rect);

  // A one-pixel line leaves out its end point; a wider one has round ends.
  void MoveTo(TPoint point) { position_ = point; }
  void LineTo(TPoint point);

  // Scales when the two rectangles differ in size.
  void CopyRect(TRect target, const TCanvas& source, TRect sourceRect);
  void Draw(TPoint topLeft, const TBitmap& bitmap);

  // An outline one pixel wide. The top-right and bottom-left corners take the second colour.
  void DrawEmbossedFrame(TRect rect, TColor topLeft, TColor bottomRight);

  TPen Pen;
  TColor BrushColor = clWhite;

 private:
  void Fill(TRect rect, TColor color);
  void DrawThinLine(TPoint from, TPoint to);

  QImage& image_;
  TPoint position_;
};

class TBitmap {
 public:
  // Starts out white. It may have no area, and drawing on it then does nothing.
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;
  ~TBitmap();

  TCanvas& Canvas() { return canvas_; }

  // Opaque outside the layer's implementation.
  const QImage& Image() const { return *image_; }

 private:
  std::unique_ptr<QImage> image_;
  TCanvas canvas_;
};

}  // namespace platform
