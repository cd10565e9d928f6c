#include "startup.h"

#include "TNauczyciel.h"

#include "common/ui/application.h"

#include <QGuiApplication>

namespace kalkulin::teacher {

QWidget* startUp() {
    ui::startApplication({QStringLiteral("Kalkulin — nauczyciel"), QStringLiteral("nauczyciel"),
                          QStringLiteral("pl.kalkulin.Nauczyciel"), QStringLiteral("Kalkulin"),
                          QStringLiteral(":/pictures/icon-nauczyciel.svg")});
    // The shared start keeps the program running while a trainer hides the main window;
    // nothing hides this one, so closing it ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    const std::optional<records::ClassConfig> config = records::classConfig();
    std::unique_ptr<TeacherData> data;
    QString server;
    if (config) {
        data = std::make_unique<PgTeacherData>(*config);
        server = QStringLiteral("%1:%2").arg(config->host).arg(config->port);
    }
    return new TNauczyciel(std::move(data), server);
}

} // namespace kalkulin::teacher
