// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPsm.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynTable.h"

#include <QBuffer>

namespace {

// Runs the life of a letter together with its content, which is stored as attachment revisions
// tied to the letter by table number and record id. Adding goes through a transaction, whose
// tables ZmienDbTech moves as one set. Editing and cloning prepare the content first and then open
// the same edit form. Adding, editing and cloning check the right before touching data and return
// its result when it is zero or less.
constexpr int opUsunZalacznik = 4;
constexpr int opUtworzNowaWersjeZalacznika = 5;

// What a new letter's transaction writes: the letter, its variables and its content rows.
const TPrzeniesienie kRekordyPsm[] = {
    {TPrzeniesienie::Tabela, IDX("MI_PSM")}, {TPrzeniesienie::Tabela, IDX("MI_PPS")},
    {TPrzeniesienie::Tabela, IDX("MI_PZM")}, {TPrzeniesienie::Tabela, IDX("MI_ZNG")},
    {TPrzeniesienie::Tabela, IDX("MI_ZLC")}, {TPrzeniesienie::Widok, IDX("MI_ZLC")},
};

}   // namespace

// No right of its own, as the letter dictionaries.
LogPsm::LogPsm() : TLog(IDX("MI_PSM"))
{
    UstawPrawa(TLog::BezPrawa);
}

QString LogPsm::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PSM_ID"));
}

int LogPsm::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa puste;
    // A null map is replaced by a local one, so the two zeros reach Zapisz either way. In a
    // caller's map they overwrite what was there.
    TAppMapa *w = wartosci ? wartosci : &puste;
    (*w)[QStringLiteral("REWIZJA_WERSJA")] = QStringLiteral("0");
    (*w)[QStringLiteral("IDENTYFIKATOR")] = QStringLiteral("0");
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, false);
}

int LogPsm::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    return DodajWTransakcji(*this, params, wartosci, owner);
}

// A letter without content yet opens with no revision: its save stores the first one.
int LogPsm::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    const int biezaca = AppLog::NajnowszyZalacznik(id, Identyfikator());
    int rewizja = 0;
    // The new revision is made from the newest attachment. If that fails the form is not opened,
    // as there would be no separate revision to edit.
    if (biezaca > 0) {
        TAppMapa puste;
        rewizja = TLog::OperacjaObiektu(IDX("MI_ZLC"), opUtworzNowaWersjeZalacznika, &puste, owner, biezaca, nullptr);
        if (rewizja <= 0)
            return 0;
    }
    (*p)[QStringLiteral("ID_ZLC")] = QString::number(rewizja);
    // The form learns its revision from ID_ZLC; "0" there means the letter has no content yet.
    const int wynik = OtworzFormularzEdycji(*this, id, p, wartosci, owner);
    // Undoes the revision made above when the form was not accepted: with 40 as the newest and 41
    // made for editing, 41 goes and 40 is current again. The binary file is removed first, and the
    // attachment row only if that succeeded.
    if (wynik < 1 && rewizja > 0 && AppLog::UsunPlikBinarny(rewizja) > 0)
        AppLog::Usun(AppIF->Tables.Val(IDX("MI_ZLC")), QString::number(rewizja));
    return wynik;
}

int LogPsm::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa we{{QStringLiteral("PI_PSM_ID"), QString::number(id)}};
    TAppMapa wy;
    const int wynik = AppLog::SPExecute(IDX("SPI_P_PSM_KLONUJ"), &we, &wy);
    const int kopia = AppLog::vynIntValue(&wy, QStringLiteral("PO_PSM_ID"), 0);
    // A call that reports success but returns no id still counts as a failure: a result of 1 with
    // id 0 gives -1.
    if (wynik <= 0 || kopia <= 0)
        return wynik <= 0 ? wynik : -1;
    QBuffer tresc;
    tresc.open(QIODevice::ReadWrite);
    // A source letter without content leaves the copy without an attachment. Otherwise the bytes
    // are stored as a new attachment under the copy's id.
    if (AppLog::GetDataStream(&tresc, id, Identyfikator()) > 0)
        AppLog::ZapiszZalacznik(0,
                                {{QStringLiteral("MI"), QString::number(Identyfikator())},
                                 {QStringLiteral("ID_REKORDU"), QString::number(kopia)}},
                                &tresc);
    TAppMapa lokalne;
    // Opens the form directly and not through Edytuj, so the freshly copied content does not get
    // another revision.
    return OtworzFormularzEdycji(*this, kopia, params ? params : &lokalne, wartosci, owner);
}

int LogPsm::Usun(const QString &pk, TAppMapa *)
{
    const int wynik = AppLog::Usun(Tabela(), pk);
    // The attachments go only after the letter itself is deleted, so a refused deletion keeps its
    // content.
    if (wynik > 0) {
        TAppMapa p{{QStringLiteral("MI"), QString::number(Identyfikator())}, {QStringLiteral("ID_REKORDU"), pk}};
        TAppMapa wy;
        TLog::OperacjaObiektu(IDX("MI_ZLC"), opUsunZalacznik, &p, nullptr, 0, &wy);
    }
    return wynik;
}

void LogPsm::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordyPsm, dbt);
}
