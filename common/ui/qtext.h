#pragma once
// Field texts cross into the logic once, as UTF-8, and results come back the same way.
#include <QString>
#include <string>

namespace kalkulin::ui {

inline std::string toStd(const QString& text) {
    return text.toStdString();
}
inline QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace kalkulin::ui
