// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogAcs.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uPrlPrawa.h"
#include "uPrlSloty.h"
#include "uvynTable.h"

#include <climits>

namespace {

// Approves or rejects proposed sale prices through a database procedure, for one key or a list of
// keys. Every such call passes through wywolaj, which lets only whole-number keys reach the
// procedure. Editing a proposal opens the price behind it instead and, once that is saved, reuses
// ZatwierdzOdrzucCene to reject the proposal.
const QString kZatwierdz = QStringLiteral("PI_ZATWIERDZ");
const QString kAcs = QStringLiteral("PI_ACS_ID");
const QString kPrd = QStringLiteral("PI_PRD_ID");
const QString kZero = QStringLiteral("0");

// The key as the procedure's integer text; empty when it is no whole number.
QString calkowita(const QString &tekst)
{
    // Parsed as 64-bit and then checked against the int range: " 42 " gives "42", while
    // "2147483648" gives an empty text.
    bool ok = false;
    const qlonglong liczba = tekst.trimmed().toLongLong(&ok);
    return ok && liczba >= INT_MIN && liczba <= INT_MAX ? QString::number(liczba) : QString();
}

// -1 without a call when a key is no whole number.
int wywolaj(const QString &zatwierdz, const QString &acs, const QString &prd)
{
    // Only the keys can stop the call; an unreadable approval flag falls back to "0", a rejection.
    if (acs.isEmpty() || prd.isEmpty())
        return -1;
    // A fresh map of exactly the procedure's inputs: nothing else of the caller's reaches it.
    TAppMapa we{{kZatwierdz, zatwierdz.isEmpty() ? kZero : zatwierdz}, {kAcs, acs}, {kPrd, prd}};
    return AppLog::SPExecute(IDX("SPI_P_ACS_ZATWIERDZ_ODRZUC"), &we);
}

}   // namespace

LogAcs::LogAcs() : TLog(IDX("MI_ACS"))
{
    UstawPrawa(prl::kPrawoCenSprzedazy);
    // The method checks the right itself, so the direct call from Edytuj is covered too.
    UstawOperacje(sloty::acs::kZatwierdzOdrzucCene, &LogAcs::ZatwierdzOdrzucCene, PrawoWSlocie);
    UstawOperacje(sloty::acs::kPokazCenyDoZatwierdzenia, &LogAcs::PokazCenyDoZatwierdzenia, TylkoOdczyt);
}

QString LogAcs::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ACS_ID"));
}

int LogAcs::ZatwierdzOdrzucCene(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Edytuj); prawo <= 0)
        return prawo;
    const QString zatwierdz = calkowita(AppLog::vynValue(params, kZatwierdz, kZero));
    const QString prd = AppLog::vynValue(params, kPrd, kZero);
    if (AppLog::vynValue(params, QStringLiteral("_@MULTISELECT"), kZero) != u"1")
        return wywolaj(zatwierdz, calkowita(AppLog::vynValue(params, kAcs, kZero)), calkowita(prd));
    // The product key only selects the mode here. For the list "5,8", a PI_PRD_ID of "1" gives the
    // acs and prd pairs 0,5 and 0,8; without it they are 5,0 and 8,0.
    const bool produkty = prd != kZero;
    int wynik = 0;
    for (const QString &klucz : AppLog::vynValue(params, QStringLiteral("_@PK_LIST")).split(u',', Qt::SkipEmptyParts)) {
        const QString k = calkowita(klucz);
        wynik = k.isEmpty() ? -1 : produkty ? wywolaj(zatwierdz, kZero, k) : wywolaj(zatwierdz, k, kZero);
        // With "5,x,8" the call for 5 is made, x gives -1 and 8 is not reached. This loop does not
        // undo the calls already made.
        if (wynik <= 0)
            break;
    }
    return wynik;
}

int LogAcs::PokazCenyDoZatwierdzenia(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    if (!Tabela() || !AppIF)
        return 0;
    if (Tabela()->RecordCount(QString()) <= 0) {
        // The menu's command says why no window opens; the calls after an approval stay silent.
        if (AppLog::vynValue(params, QStringLiteral("_@POWIEDZ_GDY_BRAK")) == u"1")
            AppIF->Kom(QStringLiteral("Brak cen do zatwierdzenia."));
        return 0;
    }
    const int okno = IDX("MI_PCNZK");
    TAppMapa listy;
    AppIF->fmLista(okno, false, IDX("MI_ACS"), okno, &listy, owner);
    return 0;
}

int LogAcs::Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    QString cena;
    // Without a table the read counts as -1; a result of 0 or below goes back to the caller
    // unchanged.
    if (const int odczyt = Tabela() ? Tabela()->SelectFieldPk(cena, QStringLiteral("FK_CEN"), QString::number(id)) : -1;
        odczyt <= 0)
        return odczyt;
    TLog *ceny = AppIF ? AppIF->Logs.Val(IDX("MI_CEN")) : nullptr;
    if (!ceny)
        return -1;
    // The editor gets fresh maps, because the caller's belong to the proposal and not to the
    // price.
    TAppMapa params, wartosci;
    const int wynik = ceny->Edytuj(cena.toInt(), &params, &wartosci, owner);
    if (wynik > 0) {
        // The user set the price by hand: the proposal is rejected.
        TAppMapa odrzuc{{kAcs, QString::number(id)}};
        // PI_ZATWIERDZ is absent and defaults to "0", so this is a single rejecting call. Its
        // result is not used: the caller gets the result of the price edit.
        ZatwierdzOdrzucCene(&odrzuc, owner, 0, nullptr);
    }
    return wynik;
}
