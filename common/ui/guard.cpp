#include "guard.h"

#include "qtext.h"

#include <QApplication>
#include <QMessageBox>

namespace kalkulin::ui {

void showErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    toQt(message) + QLatin1Char('.'), QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace kalkulin::ui
