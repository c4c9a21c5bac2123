/*
 * Builds controls that only show something. Each constructor hands a new Qt widget to TControl,
 * then sets its look and its bounds. The label needs that order, as its size follows from its font
 * and text.
 */
#include "platform/Decoration.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "platform/qt/Convert.h"
#include "platform/qt/Look.h"

namespace platform {
namespace {

// QGroupBox puts its caption above the frame, where the first field would cover the frame's edge.
// This sets the caption into the edge.
class GroupFrame : public QWidget {
 public:
  // The title is kept as the accessible name, which paintEvent draws and screen readers can read.
  explicit GroupFrame(const QString& title) { setAccessibleName(title); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    constexpr int kIndent = 6, kGap = 3;
    const QRect caption(kIndent, 0, fontMetrics().horizontalAdvance(accessibleName()) + 2 * kGap,
                        fontMetrics().height());
    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter, accessibleName());

    QColor edge = palette().color(QPalette::WindowText);
    edge.setAlphaF(0.55F);
    painter.setPen(edge);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaving the caption's rectangle out of the clip opens the gap in the edge.
    painter.setClipRegion(QRegion(rect()) - caption);
    // The half pixels put the line on whole pixels: a caption 16 high has its centre at 7, and the
    // edge at 7.5 fills just row 7.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, caption.center().y() + 0.5, -0.5, -0.5), 3,
                            3);
  }
};

}  // namespace

TLabel::TLabel(TControl& parent, const Description& description)
    : TControl(&parent, std::make_unique<QLabel>()) {
  auto& label = static_cast<QLabel&>(Widget());
  qt::SetFont(label, description.Font, QPalette::WindowText);
  label.setTextFormat(Qt::PlainText);
  label.setText(qt::ToQString(description.Caption));
  label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  const QSize size = label.sizeHint();
  // Zero leaves the label as wide as its text; 200 centres the text in 200 pixels.
  const int width = description.CentredInWidth > 0 ? description.CentredInWidth : size.width();
  SetBounds({description.Place.X, description.Place.Y, width, size.height()});
}

TGroupBox::TGroupBox(TControl& parent, const Description& description)
    : TControl(&parent, std::make_unique<GroupFrame>(qt::ToQString(description.Caption))) {
  qt::SetFont(Widget(), description.Font, QPalette::WindowText);
  SetBounds(description.Bounds);
}

TPanel::TPanel(TControl& parent, TBounds bounds) : TControl(&parent, std::make_unique<QFrame>()) {
  auto& frame = static_cast<QFrame&>(Widget());
  frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Without this the panel would not fill itself with the colour set next.
  frame.setAutoFillBackground(true);
  qt::SetColor(frame, QPalette::Window, qt::ToQColor(clBtnFace));
  SetBounds(bounds);
}

}  // namespace platform
