// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPrezentacjaAkcja.h"

#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynDbActionSupport.h"
#include "uvynParametry.h"

// The defaults go into the caller's own map, not into a copy, so they are still there when the
// call returns. With a null registry or map nothing is inserted and nothing runs, and the caller
// gets no sign of it.
void vynUruchomPrezentacje(TvynInterface *registry, TvynParametry *p, std::span<const vynDomyslnaDef> domyslne)
{
    if (!registry || !p)
        return;
    // Keys are read as Latin-1 and values as UTF-8, so letters outside Latin-1 may stand only in a
    // value. The loop must end before Exe, which hands the same map to the generator.
    for (const vynDomyslnaDef &d : domyslne)
        p->Ins(QString::fromLatin1(d.klucz), QString::fromUtf8(d.wartosc));
    registry->Exe(QStringLiteral("PRESENTATION_GENERATOR"), p);
}

QString vynFolderUstawienUzytkownika()
{
    if (!AppConst)
        return QString();
    // A missing AppData only leaves the ID empty and the folder is still asked for; a missing
    // AppConst ends the function above, because it is dereferenced below.
    const QString id = AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")) : QString();
    return UserSettingsFolder(*AppConst, id);
}

TvynPrezentacjaAkcja::TvynPrezentacjaAkcja(const vynAkcjaPrezentacjiDef &def)
    : TvynAction(QString::fromLatin1(def.nazwa)),
      m_def(def)
{}

QVariant TvynPrezentacjaAkcja::Action(TvynParametry *p)
{
    if (!p)
        return QVariant();
    const auto wstaw = [p](const char *klucz, const QVariant &wartosc) { p->Ins(QString::fromLatin1(klucz), wartosc); };
    wstaw("VIEW", QString::fromUtf8(m_def.widok));
    wstaw("PARAM_SET", QString::fromUtf8(m_def.zestaw));
    wstaw("CONNECT_NAME", QStringLiteral("MAIN"));
    wstaw("FRAME_NAME", QString::fromUtf8(m_def.ramka));
    wstaw("GUI", QString::fromLatin1(m_def.gui));
    if (m_def.wielokrotny)
        wstaw("MULTI_SELECT", 1);
    // Brak matches neither branch, so INI_PATH is not inserted at all, while Program without
    // AppConst inserts an empty text.
    if (m_def.uklad == vynFolderUkladu::Program)
        wstaw("INI_PATH", AppConst ? AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")) : QString());
    else if (m_def.uklad == vynFolderUkladu::Uzytkownik)
        wstaw("INI_PATH", vynFolderUstawienUzytkownika());
    if (m_def.porzadek)
        wstaw("GRID_ORDER_BY", QString::fromUtf8(m_def.porzadek));
    if (m_def.warunek)
        wstaw("WARUNEK", QString::fromUtf8(m_def.warunek));
    vynUruchomPrezentacje(IF, p, {});
    return QVariant();
}

void vynZarejestrujPrezentacje(TvynInterface *registry, std::span<const vynAkcjaPrezentacjiDef> akcje)
{
    if (!registry)
        return;
    // The loop variable has to be a reference: the action binds m_def to the row it is given, and
    // a copy would be gone after the iteration.
    for (const vynAkcjaPrezentacjiDef &def : akcje)
        vyn::domain::zarejestruj<TvynPrezentacjaAkcja>(registry, QString::fromLatin1(def.nazwa), def);
}
