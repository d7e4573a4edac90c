// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPrezentacjaAkcja.h"

#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

// Runs the generator on the caller's map itself, so the inserted defaults remain in it afterwards.
void vynUruchomPrezentacje(TvynInterface *registry, TvynParametry *p, std::span<const vynDomyslnaDef> domyslne)
{
    if (!registry || !p)
        return;
    for (const vynDomyslnaDef &d : domyslne)
        p->Ins(QString::fromLatin1(d.klucz), QString::fromUtf8(d.wartosc));
    registry->Exe(QStringLiteral("PRESENTATION_GENERATOR"), p);
}

QString vynFolderUstawienUzytkownika()
{
    // AppConst is dereferenced below, so without it the answer is an empty text; without AppData
    // only the ID is empty.
    if (!AppConst)
        return QString();
    const QString id = AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")) : QString();
    return UserSettingsFolder(*AppConst, id);
}
