/*
 * Searches the program's folder, then each folder above it, for a library at a relative path,
 * keeping the first that loads and resolves every requested symbol.
 */
#include "module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace kalkulin::ui {

QLibrary* loadModule(const QString& relative, std::initializer_list<const char*> symbols) {
    for (QDir dir(QCoreApplication::applicationDirPath());;) {
        const QString place = QDir::cleanPath(dir.filePath(relative));
        if (QFile::exists(place)) {
            // Parented to the application object, so the library object is kept for the rest of
            // the run.
            auto* module = new QLibrary(place, QCoreApplication::instance());
            bool complete = module->load();
            for (const char* symbol : symbols) complete = complete && module->resolve(symbol);
            if (complete) return module;
            delete module;
        }
        // A file that fails to load or lacks a symbol is dropped and the search goes on upward;
        // past the root it ends with nullptr.
        if (!dir.cdUp()) return nullptr;
    }
}

} // namespace kalkulin::ui
