// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRbn.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCshKlucz.h"
#include "uCshPrawa.h"
#include "uLogCommon.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// Guards the saving and removal of registers and offers a first report after a new one.
// SprawdzPoprawnosc refuses with the codes whose texts ListaBledow supplies. Dodaj and Klonuj
// leave the work itself to TLog and pass its result to raportKasowoBankowy. In these methods a
// positive result means success or a record key, while zero or less stops the sequence.
const vyn::views::TKomunikat kBledyRejestrow[] = {
    {LogRbn::iBRAK_BANKU, "Proszę wybrać bank!"},
    {LogRbn::iSYSTEMOWY, "Nie można usunąć rekordu systemowego!"},
    {LogRbn::iBRAK_KODU, "Proszę wypełnić pole 'Kod'."},
    {LogRbn::iMA_RAPORTY, "Nie można usunąć rejestru dla którego istnieją raporty kasowe/bankowe!"},
};

QString rbnPole(const TAppMapa *mapa, const char *klucz)
{
    return AppLog::vynValue(mapa, QLatin1String(klucz)).trimmed();
}

}   // namespace

LogRbn::LogRbn() : TLog(IDX("MI_RBN"))
{
    UstawPrawa(csh::kPrawoFinansow);
}

QString LogRbn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RBN_ID"));
}

QString LogRbn::ListaBledow(int kod, const QString &szczegoly)
{
    // This code is not in the table because its sentence takes the scope in the middle: with " w
    // zakresie kontrahenta" it ends "wartość w zakresie kontrahenta.", with empty details just
    // "wartość.".
    if (kod == iKOD_ZAJETY)
        return QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość") + szczegoly + u'.';
    return vyn::views::TekstBledu(kod, kBledyRejestrow);
}

// A removal is judged only by the first branch and never reaches the field checks; a save passes
// through the checks in order and stops at the first failure.
int LogRbn::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    const QString klucz = csh::Klucz(pk);
    if (usuwanie) {
        // A key for which no record comes back is answered as a system record.
        if (vyn::views::RekordKlucza(Tabela(), klucz).empty())
            return Blad(iSYSTEMOWY, QString(), vynKmn::kmnInformacja);
        if (LogCommon::CzyPowiazany(QStringLiteral("MI_RKB"), QStringLiteral("FK_RBN"), klucz))
            return Blad(iMA_RAPORTY, QString(), vynKmn::kmnInformacja);
        return 1;
    }
    if (rbnPole(wartosci, "FK_BNK") == u"0")
        return Blad(iBRAK_BANKU, QString(), vynKmn::kmnInformacja);
    const QString kod = rbnPole(wartosci, "KOD");
    if (kod.isEmpty())
        return Blad(iBRAK_KODU, QString(), vynKmn::kmnInformacja);
    const QString firma = QString::number(AppLog::System(QStringLiteral("KNT_FIRMA")));
    const QString knt = csh::Klucz(rbnPole(wartosci, "FK_KNT"));
    // An account without a contractor belongs to the firm. If the firm is 1, an empty FK_KNT gives
    // owner 1 and FK_KNT 57 gives owner 57, so both may use the same code.
    const QString wlasciciel = knt.isEmpty() ? firma : knt;
    TvynTable *tabela = Tabela();
    // Uniqueness cannot be tested without the table, so the save is refused here directly, without
    // a message from Blad.
    if (!tabela)
        return -1;
    const TvynRecord owner{{QStringLiteral("FK_KNT"), wlasciciel}};
    // A record that has no key yet is passed as "0".
    if (!tabela->ValueIsUnique(QStringLiteral("KOD"), kod, klucz.isEmpty() ? QStringLiteral("0") : klucz,
                               tabela->MakeWhere(&owner, QString()))) {
        // The only failure that names a field to the caller.
        pole = QStringLiteral("KOD");
        return Blad(iKOD_ZAJETY, wlasciciel == firma ? QString() : QStringLiteral(" w zakresie kontrahenta"),
                    vynKmn::kmnInformacja);
    }
    return 1;
}

int LogRbn::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Rights come first, so a user without them is not asked to choose a bank.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    // Local maps stand in for null arguments, so the code below can read and write both without
    // further tests.
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;
    if (AppLog::vynValue(p, QStringLiteral("_DODAJ_DO_KONTRAHENTA"), QStringLiteral("0")) != u"0") {
        const int bnk = IDX("MI_BNK");
        const int bank = AppIF->fmLista(bnk, true, bnk, bnk, p, owner);
        if (bank <= 0)
            return bank;
        w->emplace(QStringLiteral("FK_BNK"), QString::number(bank));
    }
    const int wynik = TLog::Dodaj(p, w, owner);
    // The report's result is dropped on purpose of the return value: the caller gets the
    // register's key even when the report is cancelled.
    raportKasowoBankowy(wynik, owner);
    return wynik;
}

int LogRbn::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int wynik = TLog::Klonuj(id, params, wartosci, owner);
    raportKasowoBankowy(wynik, owner);
    return wynik;
}

int LogRbn::raportKasowoBankowy(int id, QWidget *owner)
{
    // Zero or less means that no register was saved, so there is nothing to ask about.
    if (id <= 0)
        return id;
    QString rejestr;
    if (!Tabela() || Tabela()->SelectFieldPk(rejestr, QStringLiteral("REJESTR"), QString::number(id)) <= 0
        || rejestr.trimmed() != u"1")
        return id;
    if (AppIF->Kom(QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?"), vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return id;
    TLog *raporty = AppIF->Logs.Val(IDX("MI_RKB"));
    if (!raporty)
        return id;
    // The report starts with fresh maps holding just its register, so none of the register's own
    // parameters or values carry over.
    TAppMapa w{{QStringLiteral("FK_RBN"), QString::number(id)}}, p;
    return raporty->Dodaj(&p, &w, owner);
}
