#include "startup.h"

#include "TNauczyciel.h"

#include "common/ui/application.h"

namespace kalkulin::teacher {

QWidget* startUp() {
    ui::startApplication({QStringLiteral("Kalkulin — nauczyciel"), QStringLiteral("nauczyciel"),
                          QStringLiteral("pl.kalkulin.Nauczyciel"), QStringLiteral("Kalkulin"),
                          QStringLiteral(":/pictures/icon-nauczyciel.svg")});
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
