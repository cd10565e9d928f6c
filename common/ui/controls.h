#pragma once
// The controls every module window is made of, in its program's look (taken from
// the window they stand in): each is named (objectName) for the tests and
// (accessibleName) for screen readers.
#include "common/logic/keyfilters.h"
#include "common/logic/real.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace kalkulin::ui {

class ArtLabel;
class ColorButton;
class FloatEdit;

// `font` at the largest pixel size, not above its own, at which `text` fits
// `width`. Measured only when drawn, so building a window loads no fonts.
QFont fittedFont(QFont font, const QString& text, int width);

// A font of `size` pixels, bold or not; of the serif `family` when one is given.
QFont pixelFont(int size, bool bold, const QString& family = QString());

// White bold lettering of `pixelSize` pixels, for a label on a dark panel.
void whiteBold(QLabel* label, int pixelSize);

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// The window's title across its top; it is also the window's name to screen readers.
ArtLabel* makeTitle(QWidget* window, const QString& caption);
// A plain label (a prompt).
QLabel* makeLabel(QWidget* window, const char* name, const QString& caption, QRect where);

// What a numeric field admits: its typing limit, decimals, range and key filter.
struct FieldRule {
    int maxLength;
    int digits;
    Real min;
    Real max;
    KeyFilter filter;
};

// A right-aligned numeric field; `hint` is its tooltip and its screen-reader description.
FloatEdit* makeNumberField(QWidget* window, const char* name, const QString& accessibleName,
                           const QString& hint, QRect where, const FieldRule& rule);
// A text field; `hint` is its tooltip and its screen-reader description. A key
// filter, when given, applies to the characters typed into it.
QLineEdit* makeTextField(QWidget* window, const char* name, const QString& accessibleName,
                         const QString& hint, QRect where, int maxLength = 32767, KeyFilter filter = nullptr);
// The window's action button.
ColorButton* makeActionButton(QWidget* window, const char* name, const QString& caption, QRect where);
// A centred, bold, underlined result line, heard by a screen reader as `meaning`
// followed by the result it shows.
QLabel* makeResultLabel(QWidget* window, const char* name, const QString& meaning, QRect where);

} // namespace kalkulin::ui
