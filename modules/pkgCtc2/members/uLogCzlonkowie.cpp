// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCzlonkowie.h"

#include "Identifiers.h"
#include "uCtcPrawa.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

namespace {

constexpr int iJUZ_NA_LISCIE = -301;

// The users' adds go on for any chosen row, as the contractors' add does: the chooser's result is
// the key of its current row, and user 1 (the first administrator) is a row like any other.
const TCzlonkowie kKontrahenciProjektu{
    "MI_PKN", IDX("MI_PKN"), "P_PKN_ID", "FK_PKN_PRJ", "FK_PKN_KNT", IDX("MI_KNT"), " · WYBIERZ KONTRAHENTÓW · ", false,
    1,        true};
const TCzlonkowie kUzytkownicyProjektu{
    "MI_PUZ", IDX("MI_PUZ"), "P_PUZ_ID", "FK_PUZ_PRJ", "FK_PUZ_UZT", IDX("MI_UZT"), " · WYBIERZ UŻYTKOWNIKÓW · ", true,
    1,        false};
const TCzlonkowie kUzytkownicyZadania{
    "MI_ZUZ", IDX("MI_ZUZ"), "P_ZUZ_ID", "FK_ZUZ_PZD", "FK_ZUZ_UZT", IDX("MI_UZT"), " · WYBIERZ UŻYTKOWNIKÓW · ", true,
    1,        false};

}   // namespace

LogCzlonkowie::LogCzlonkowie(const TCzlonkowie &opis) : TLog(opis.numer), m_opis(opis)
{
    UstawPrawa(ctc::kPrawoEdycjiCrm);
}

QString LogCzlonkowie::NewPKValue()
{
    return AppLog::GenId(QLatin1String(m_opis.generator));
}

int LogCzlonkowie::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    const QString master = QLatin1String(m_opis.master);
    // No current project or task: nothing to link to (the users' adds refuse as the contractors').
    if (AppLog::vynIntValue(wartosci, master, 0) <= 0 || !AppIF)
        return 0;
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
               {QStringLiteral("_@TITLE"), QString::fromUtf8(m_opis.tytul)},
               {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
               {QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1")}};
    if (m_opis.bezEdycji)
        p[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
    const int n = m_opis.wybor;
    const int wybor = AppIF->fmLista(n, true, n, n, &p, owner);
    if (wybor < m_opis.prog)
        return 0;
    const int dodane =
        AppLog::MultiInsert(QLatin1String(m_opis.link), master, AppLog::vynValue(wartosci, master),
                            QLatin1String(m_opis.czlonek), AppLog::vynValue(&p, QStringLiteral("_@PK_LIST")));
    if (!m_opis.wynikWyboru)
        return dodane;
    return dodane > 0 ? wybor : 0;
}

LogPkn::LogPkn() : LogCzlonkowie(kKontrahenciProjektu)
{}

QString LogPkn::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iJUZ_NA_LISCIE, "Wybrany kontrahent jest już na liście."}});
}

LogPuz::LogPuz() : LogCzlonkowie(kUzytkownicyProjektu)
{}

LogZuz::LogZuz() : LogCzlonkowie(kUzytkownicyZadania)
{}
