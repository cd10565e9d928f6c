#pragma once
// The controls every module window is made of, in the programs' common look:
// each is named (objectName) for the tests and (accessibleName) for screen readers.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace kalkulin::ui {

class ArtLabel;
class ColorButton;
class FloatEdit;

inline constexpr QSize kModuleSize1{279, 203}; // module windows of Kalkulin 1
inline constexpr QSize kModuleSize2{282, 206}; // module windows of Kalkulin 2

// `font` at the largest pixel size, not above its own, at which `text` fits
// `width`. Measured only when drawn, so building a window loads no fonts.
QFont fittedFont(QFont font, const QString& text, int width);

// The window's title across its top.
ArtLabel* makeTitle(QWidget* window, const QString& caption);
// A plain label (a prompt).
QLabel* makeLabel(QWidget* window, const char* name, const QString& caption, QRect where);
// A right-aligned numeric field; `hint` is its tooltip and its screen-reader description.
FloatEdit* makeNaturalField(QWidget* window, const char* name, const QString& accessibleName,
                            const QString& hint, QRect where);
// The window's action button.
ColorButton* makeActionButton(QWidget* window, const char* name, const QString& caption, QRect where);
// A centred, bold, underlined result line.
QLabel* makeResultLabel(QWidget* window, const char* name, QRect where);

} // namespace kalkulin::ui
