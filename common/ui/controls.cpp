#include "controls.h"

#include "ArtLabel.h"
#include "ColorButton.h"
#include "FloatEdit.h"

#include <QFontMetrics>
#include <QLabel>

namespace kalkulin::ui {

QFont fittedFont(QFont font, const QString& text, int width) {
    for (int size = font.pixelSize(); size > 7; --size) {
        if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
        font.setPixelSize(size - 1);
    }
    return font;
}

ArtLabel* makeTitle(QWidget* window, const QString& caption) {
    auto* title = new ArtLabel(caption, window, 15, QColor(128, 0, 0));
    title->setObjectName(QStringLiteral("ArtLabel1"));
    title->setGeometry(4, 8, window->width() - 8, 26);
    return title;
}

QLabel* makeLabel(QWidget* window, const char* name, const QString& caption, QRect where) {
    auto* label = new QLabel(caption, window);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->setGeometry(where);
    return label;
}

FloatEdit* makeNaturalField(QWidget* window, const char* name, const QString& accessibleName,
                            const QString& hint, QRect where) {
    auto* field = new FloatEdit(window);
    field->setObjectName(QLatin1String(name));
    field->setAlignment(Qt::AlignRight);
    field->setGeometry(where);
    field->setToolTip(hint);
    field->setAccessibleName(accessibleName);
    field->setAccessibleDescription(hint);
    return field;
}

ColorButton* makeActionButton(QWidget* window, const char* name, const QString& caption, QRect where) {
    auto* button = new ColorButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setFaceColor(QColor(128, 64, 64));
    button->setTextColor(Qt::white);
    button->setBold(true);
    button->setGeometry(where);
    return button;
}

QLabel* makeResultLabel(QWidget* window, const char* name, QRect where) {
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
    return label;
}

} // namespace kalkulin::ui
