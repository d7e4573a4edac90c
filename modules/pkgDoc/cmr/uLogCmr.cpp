// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCmr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// LogCmrdok has no ZmienDbTech of its own, so the attachments' table and view are listed here and
// moved along with the notes'.
constexpr vyn::views::TPrzeniesienie kRekordyCmr[] = {
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_CMR")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_CMRDOK")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_CMR")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_CMRDOK")},
};


// A missing key and an empty value read the same to the caller. The lookup goes through find, so
// asking for a key never adds it to the map.
QString parametr(const TAppMapa &mapa, const char *klucz)
{
    const auto it = mapa.find(QLatin1String(klucz));
    return it == mapa.end() ? QString() : it->second;
}

// The key of the document kind coded "WZ"; empty when there is none.
QString rodzajWz()
{
    TvynTable *rodzaje = vyn::views::Tabela(IDX("MI_DKM"));
    if (!rodzaje)
        return QString();
    const TAppMapa warunek{{QStringLiteral("KOD"), QStringLiteral("WZ")}};
    QString id;
    // A count below 1 ends in an empty key, which Dodaj of LogCmrdok still passes on as FK_DKM.
    if (rodzaje->SelectFieldWhere(id, QStringLiteral("ID"), rodzaje->MakeWhere(&warunek, QString())) < 1)
        return QString();
    return id;
}

}   // namespace

LogCmr::LogCmr() : TLog(IDX("MI_CMR"))
{
    UstawPrawa(QStringLiteral("UPR_LGS"));
}

QString LogCmr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CMR_ID"));
}

int LogCmr::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa puste;
    QString pole;
    // The two closing flags are false here and true in LogCmrdok::Dodaj: this insert skips the
    // checks that an attachment goes through.
    return Zapisz(false, QStringLiteral("0"), pole, wartosci ? wartosci : &puste, false, false);
}

int LogCmr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before the transaction opens, so a refusal returns its code with
    // nothing to roll back.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa puste;
    TAppMapa &w = wartosci ? *wartosci : puste;
    return vyn::views::WTransakcji(*this, [&] {
        // The default has to be in the map before the insert reads it. It lands in the caller's
        // own map when one was given.
        w.try_emplace(QStringLiteral("ZAPLATA"), QStringLiteral("0"));
        const int id = WstawPustyRekord(params, &w);
        // The form opens only for a real key: 57 leads to edycja(57, ...), while a zero or
        // negative result is returned as it is and no form appears.
        return id > 0 ? edycja(id, params, &w, owner) : id;
    });
}

int LogCmr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    return vyn::views::WTransakcji(*this, [&] { return edycja(id, params, wartosci, owner); });
}

int LogCmr::edycja(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int n = IDX("MI_CMR");
    // Without a registered edit form the result is -1, returned from inside the transaction that
    // Dodaj or Edytuj has opened.
    if (!AppIF || !AppIF->Edits.Exs(n))
        return -1;
    TAppMapa pusteParams;
    TAppMapa pusteWartosci;
    return AppIF->Edits.Val(n)(n, true, QString::number(id), params ? params : &pusteParams,
                               wartosci ? wartosci : &pusteWartosci, owner);
}

void LogCmr::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordyCmr, dbt);
}

LogCmrdok::LogCmrdok() : TLog(IDX("MI_CMRDOK"))
{
    UstawPrawa(QStringLiteral("UPR_LGS"));
    // The pair attached twice at once by two workstations is refused by the database in the same words.
    TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(QStringLiteral("UQ_CMR2DEW_PARA"),
                                                    ListaBledow(iJUZ_NA_LISCIE, QString()));
}

QString LogCmrdok::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CMRDOK_ID"));
}

// The constructor also calls this to get the text for the database's refusal, so both routes to a
// duplicate show one message. At that point the call resolves to this class's version, not to a
// subclass's.
QString LogCmrdok::ListaBledow(int kod, const QString &)
{
    return kod == iJUZ_NA_LISCIE ? QString::fromUtf8(" Wybrany dokument jest już na liście! ") : QString();
}

int LogCmrdok::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa pusteParams;
    TAppMapa pusteWartosci;
    TAppMapa &p = params ? *params : pusteParams;
    TAppMapa &w = wartosci ? *wartosci : pusteWartosci;
    p.try_emplace(QStringLiteral("_@NO_DETAILS"), AppLog::kJeden);
    p.try_emplace(QStringLiteral("_@DISABLE_FILTERS"), QStringLiteral("0"));
    int lista = 0;
    // The sales list wins when both flags are "1". The defaults added to p on either path leave
    // values set by the caller untouched.
    if (parametr(p, "SELECT_SPR") == AppLog::kJeden) {
        lista = IDX("MI_DEWSPR");
        p.try_emplace(QStringLiteral("CMR_DOK"), AppLog::kJeden);
    } else if (parametr(p, "SELECT_WZ") == AppLog::kJeden) {
        lista = IDX("MI_DEWMGZWD");
        p.try_emplace(QStringLiteral("FK_DKM"), rodzajWz());
    }
    if (lista == 0 || !AppIF)
        return 0;
    const int dokument = AppIF->fmLista(lista, true, IDX("MI_DEW"), lista, &p, owner);
    if (dokument <= 0)
        return 0;
    // The duplicate test needs both keys to match: document 12 on note 5 blocks only that pair, so
    // 12 can still be attached to note 6.
    const TAppMapa para{{QStringLiteral("FK_DEW"), QString::number(dokument)},
                        {QStringLiteral("FK_CMR"), parametr(w, "FK_CMR")}};
    if (Tabela()->RecordCount(Tabela()->MakeWhere(&para, QString())) > 0)
        return Blad(iJUZ_NA_LISCIE, QString(), vynKmn::kmnInformacja);
    w.try_emplace(QStringLiteral("FK_DEW"), QString::number(dokument));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
}
