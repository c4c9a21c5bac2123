#include "platform/qt/ReportPage.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/LineBreak.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Look.h"

namespace platform::qt {
namespace {

// The page is laid out in twips and scaled to the device. Qt's font sizes are whole units, and in
// twips both a point and a pixel are whole: 10 points would otherwise be 13 pixels, not 13.33.
constexpr double kTwipsPerInch = 1440;

double FromPixels(std::int64_t pixels) {
  return static_cast<double>(pixels) * kTwipsPerInch / kPixelsPerInch;
}

double FromMillimetres(double millimetres) {
  return millimetres * kTwipsPerInch / kMillimetresPerInch;
}

// Each character keeps its own glyph and its designed width, so that it meets its box on the form.
QFont PageFont(const TFont& font) {
  QFont result = ToQFont(font, kTwipsPerInch);
  result.setHintingPreference(QFont::PreferNoHinting);
  result.setKerning(false);
  result.setStyleStrategy(QFont::PreferNoShaping);
  return result;
}

void PaintLabel(QPainter& painter, const TQRLabel& label, const QRectF& paper) {
  const QFont font = PageFont(label.Font);
  const QFontMetricsF metrics(font);
  const double natural = metrics.horizontalAdvance(ToOneLine(label.Caption));
  const bool narrowed = label.NarrowTo > 0 && natural > FromPixels(label.NarrowTo);
  const double stretch = narrowed ? FromPixels(label.NarrowTo) / natural : 1;
  const auto widthOf = [&](std::string_view text) {
    return metrics.horizontalAdvance(ToOneLine(text)) * stretch;
  };

  const QRectF box(FromPixels(label.Left), FromPixels(label.Top),
                   label.AutoSize ? widthOf(label.Caption) : FromPixels(label.Width),
                   FromPixels(label.Height));
  if (!box.intersects(paper)) return;  // far off it, Qt's fixed-point coordinates would overflow

  const auto fits = [&](std::string_view text) { return widthOf(text) <= box.width(); };
  const std::string_view line =
      label.AutoSize || narrowed ? label.Caption : FirstLine(label.Caption, fits);
  const double left = label.Alignment == taRightJustify ? box.right() - widthOf(line) : box.left();

  painter.fillRect(box, ToQColor(label.Color));
  painter.save();
  painter.translate(left, box.top() + metrics.ascent());
  painter.scale(stretch, 1);
  painter.setFont(font);
  painter.setPen(ToQColor(label.Font.Color));
  painter.drawText(QPointF(), ToOneLine(line));
  painter.restore();
}

}  // namespace

void PaintPage(QPainter& painter, double unitsPerInch, const TQuickRep& report) {
  const QPointF margins(FromMillimetres(report.Page.LeftMargin),
                        FromMillimetres(report.Page.TopMargin));
  const QRectF paper(-margins, QSizeF(FromMillimetres(report.Page.Width()),
                                      FromMillimetres(report.Page.Length())));
  const TQRBand& band = report.Band;

  painter.save();
  painter.scale(unitsPerInch / kTwipsPerInch, unitsPerInch / kTwipsPerInch);
  painter.translate(margins);
  painter.fillRect(QRectF(0, 0, FromPixels(band.Width), FromPixels(band.Height)),
                   ToQColor(band.Color));
  for (const TQRLabel& label : band.Labels) PaintLabel(painter, label, paper);
  painter.restore();
}

}  // namespace platform::qt
