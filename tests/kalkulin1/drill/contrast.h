#pragma once
// How well a text stands out from what is drawn behind it, measured on the window as
// it is drawn: the window is rendered once with the text and once with the text's ink
// made transparent; the pixels that differ are the text. Its colour is the one most of
// them have, and every background pixel inside the box around them is compared with it
// by the WCAG contrast ratio, (lighter + 0.05) / (darker + 0.05).
#include <QColor>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalkulin::drill::test {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double luminance(const QColor& c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast WCAG asks of a text in `font`: 3:1 for large text (24 px, or
// 18.66 px bold), 4.5:1 for the rest.
inline double requiredContrast(const QFont& font) {
    const int pixels = QFontInfo(font).pixelSize();
    const bool large = pixels >= 24 || (font.bold() && pixels * 3 >= 56);
    return large ? 3.0 : 4.5;
}

struct TextContrast {
    QColor ink;
    double worst = 0;  // against the background pixel least unlike the ink
    double median = 0; // against the typical background pixel
    int textPixels = 0;
};

// The contrast of the text of `control` (a label or a one-line field) as drawn in `window`.
inline TextContrast measureContrast(QWidget* window, QWidget* control) {
    const QRect where(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage shown = window->grab(where).toImage().convertToFormat(QImage::Format_RGB32);

    const QPalette::ColorRole role =
        qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText;
    const QPalette kept = control->palette();
    QPalette clear = kept;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        clear.setColor(group, role, Qt::transparent);
    control->setPalette(clear);
    const QImage behind = window->grab(where).toImage().convertToFormat(QImage::Format_RGB32);
    control->setPalette(kept);

    TextContrast result;
    QRect box;
    QHash<QRgb, int> inks;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != behind.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
                ++inks[shown.pixel(x, y)];
                ++result.textPixels;
            }
    if (inks.isEmpty()) return result;
    result.ink =
        QColor::fromRgb(std::max_element(inks.constKeyValueBegin(), inks.constKeyValueEnd(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; })
                            ->first);

    std::vector<double> ratios;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ratios.push_back(contrastRatio(result.ink, QColor::fromRgb(behind.pixel(x, y))));
    std::sort(ratios.begin(), ratios.end());
    result.worst = ratios.front();
    result.median = ratios[ratios.size() / 2];
    return result;
}

} // namespace kalkulin::drill::test
