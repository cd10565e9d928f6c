/*
 * Builds the standard controls of a tool window and the font helpers they share. Each make
 * function passes the window to its control's constructor, sets the control's object name,
 * geometry, font and accessibility texts, and returns the control for the caller to connect. The
 * title and action button take their colours from lookOf(window).
 */
#include "controls.h"

#include "ArtLabel.h"
#include "ColorButton.h"
#include "FloatEdit.h"
#include "keyfilter.h"
#include "look.h"
#include "spoken.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace kalkulin::ui {

// Shrinks the font one pixel at a time while the text is too wide, and stops at 7 pixels even if
// it still overflows. A font set in points reports pixelSize() as -1, so the loop never runs and
// the font comes back unchanged. Example: the text is too wide at 12 and 11 but fits at 10; the
// loop sets 11, then 10, then breaks and returns 10.
QFont fittedFont(QFont font, const QString& text, int width) {
    for (int size = font.pixelSize(); size > 7; --size) {
        if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
        font.setPixelSize(size - 1);
    }
    return font;
}

QFont pixelFont(int size, bool bold, const QString& family) {
    QFont f;
    // With a family given, the serif hint steers Qt's fallback towards a serif font if that family
    // is missing; with none, the default family stays.
    if (!family.isEmpty()) {
        f.setFamily(family);
        f.setStyleHint(QFont::Serif);
    }
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

void whiteBold(QLabel* label, int pixelSize) {
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    label->setFont(f);
    // setColor without a group changes WindowText in every colour group, so the text stays white
    // when the window is inactive or the label is disabled.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
}

void centreOnScreen(QWidget* window) {
    // The whole frame, title bar included, is centred within availableGeometry, which leaves out
    // panels and taskbars; a window with no screen is not moved.
    if (QScreen* where = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

ArtLabel* makeTitle(QWidget* window, const QString& caption) {
    auto* title = new ArtLabel(caption, window, 15, lookOf(window).title);
    title->setObjectName(QStringLiteral("ArtLabel1"));
    // Leaves a 4-pixel margin on each side, so the window needs its final width first: a 300-pixel
    // window gets a 292-pixel title at x 4.
    title->setGeometry(4, 8, window->width() - 8, 26);
    window->setAccessibleName(caption);
    return title;
}

QLabel* makeLabel(QWidget* window, const char* name, const QString& caption, QRect where) {
    auto* label = new QLabel(caption, window);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->setGeometry(where);
    // A prompt or a fraction bar may be drawn over the edge of a field; a click
    // there belongs to the field.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

FloatEdit* makeNumberField(QWidget* window, const char* name, const QString& accessibleName,
                           const QString& hint, QRect where, const FieldRule& rule) {
    auto* field = new FloatEdit(window);
    field->setObjectName(QLatin1String(name));
    field->setAlignment(Qt::AlignRight);
    field->setGeometry(where);
    field->setToolTip(hint);
    field->setAccessibleName(accessibleName);
    field->setAccessibleDescription(hint);
    field->setMaxLength(rule.maxLength);
    field->setDigits(rule.digits);
    field->setRange(rule.min, rule.max);
    // The key filter is installed only when the rule has one.
    if (rule.filter) applyKeyFilter(field, rule.filter);
    return field;
}

QLineEdit* makeTextField(QWidget* window, const char* name, const QString& accessibleName,
                         const QString& hint, QRect where, int maxLength, KeyFilter filter) {
    auto* field = new QLineEdit(window);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(where);
    field->setMaxLength(maxLength);
    field->setToolTip(hint);
    field->setAccessibleName(accessibleName);
    field->setAccessibleDescription(hint);
    if (filter) applyKeyFilter(field, filter);
    return field;
}

ColorButton* makeActionButton(QWidget* window, const char* name, const QString& caption, QRect where) {
    auto* button = new ColorButton(caption, window);
    button->setObjectName(QLatin1String(name));
    const Look& look = lookOf(window);
    button->setFaceColor(look.actionFace);
    button->setTextColor(look.actionText);
    button->setBold(true);
    button->setGeometry(where);
    return button;
}

QLabel* makeResultLabel(QWidget* window, const char* name, const QString& meaning, QRect where) {
    // Created without text and selectable by mouse, so a shown result can be copied.
    auto* label = new QLabel(window);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = label->font();
    f.setPixelSize(13);
    f.setBold(true);
    f.setUnderline(true);
    label->setFont(f);
    label->setGeometry(where);
    speakAs(label, meaning, Heard::TextAlone); // "NWD(12,18)=6" says what it is
    return label;
}

} // namespace kalkulin::ui
