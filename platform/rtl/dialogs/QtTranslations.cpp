// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace vyn::rtl {

// Installs Qt's Polish texts once per application, recognising an earlier call by a translator
// child with a fixed object name.
bool installQtTranslations()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    static const char kName[] = "vynQtTranslator";
    if (app->findChild<QTranslator *>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        return true;
    auto translator = std::make_unique<QTranslator>(app);
    translator->setObjectName(QLatin1String(kName));
    // On this and the next failure the unique_ptr deletes the translator, which also leaves the
    // application's children, so a later call tries again.
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    // Deleting it here would take the texts out again.
    static_cast<void>(translator.release());   // owned by the application
    return true;
}

}   // namespace vyn::rtl
