#include "desktop.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

namespace kalkulin::ui {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

// The palette the layouts were drawn and measured with (Qt's own light palette).
constexpr RoleColours kColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},         {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},          {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},          {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},     {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},          {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},   {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// A window's palette: the colours it set itself, every other role from `base`, each
// marked as set so that no palette of the desktop's reaches the window.
QPalette windowPalette(const QPalette& own, const QPalette& base = ownPalette()) {
    QPalette merged;
    for (QPalette::ColorGroup group : kGroups)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            if (role == QPalette::NoRole) continue;
            merged.setBrush(group, role,
                            own.isBrushSet(group, role) ? own.brush(group, role) : base.brush(group, role));
        }
    return merged;
}

class OwnLook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                widget->setPalette(windowPalette(widget->palette()));
            } else if (!widget->styleSheet().isEmpty() && widget->parentWidget()) {
                // A control with a style sheet takes the application's palette, not
                // its window's: it gets its window's colours here, as the others inherit them.
                widget->setPalette(windowPalette(QPalette(), widget->parentWidget()->palette()));
            }
        }
        return false;
    }
};

} // namespace

QPalette ownPalette() {
    QPalette p;
    for (const RoleColours& c : kColours) {
        p.setColor(QPalette::Active, c.role, QColor::fromRgba(c.enabled));
        p.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.enabled));
        p.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return p;
}

QFont ownFont() {
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void keepOwnLook() {
    static bool kept = false;
    if (kept) return;
    kept = true;
    QApplication::setFont(ownFont());
    QApplication::setPalette(ownPalette());
    qApp->installEventFilter(new OwnLook(qApp));

    // Qt's own texts (a field's context menu, the standard buttons) in Polish, as
    // every other text of the programs, whatever the desktop's language.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

QPoint framePosition(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible())
        return handle->framePosition();
    return window->frameGeometry().topLeft();
}

bool placesOwnWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace kalkulin::ui
