// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogW2k.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKjkIlosci.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

// Guards the defect entries of a quality control. Adding, editing and deleting each check the
// user's right first, then the state of the control, and only then hand over to TLog.
// SprawdzPoprawnosc holds the rules on the record itself: a defect must be named and the quantity
// must still fit. No row is kept between calls; the control, batch and product are read afresh
// through poleW2k, so a decision rests on what the tables hold at that moment.
const QString kZlyStatus = QStringLiteral("Nieodpowiedni status do tego typu operacji.");

// One column of the row of the identifier's table with that key; "" when not found.
QString poleW2k(const char *identyfikator, const QString &kolumna, const QString &klucz, int *wynik = nullptr)
{
    QString wartosc;
    TvynTable *tabela = AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator)));
    // An identifier without a table counts as -1 with an empty text. A caller that passes no wynik
    // sees the same "" for that as for a row not found.
    const int r = tabela ? tabela->SelectFieldPk(wartosc, kolumna, klucz) : -1;
    if (wynik)
        *wynik = r;
    return wartosc;
}


}   // namespace

LogW2k::LogW2k() : TLog(IDX("MI_W2K"))
{
    UstawPrawa(kjk::kPrawo);
}

QString LogW2k::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_W2K_ID"));
}

QString LogW2k::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iBRAK_WADY: return QStringLiteral("Pole 'Wada asortymentu' nie może być puste.");
    case iPONAD_POZYCJE: return kjk::kPonadPozycje;
    case iPONAD_PARTIE: return kjk::kPonadPartie;
    case iZLY_STATUS: return kZlyStatus;
    case iBRAK_GRUPY: return QStringLiteral("Asortyment nie ma przypisanej grupy kontroli jakości.");
    default: return QString();
    }
}

int LogW2k::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    // Deleting only frees quantity, so neither the defect nor the remainder is looked at.
    if (usuwanie)
        return 1;
    if (AppLog::vynValue(wartosci, QStringLiteral("FK_WKN"), QStringLiteral("0")) == QLatin1String("0"))
        return Blad(iBRAK_WADY, QString(), vynKmn::kmnInformacja);
    const QString kjk = AppLog::vynValue(wartosci, QStringLiteral("FK_KJK"), QStringLiteral("0"));
    const bool partia = kjk::Liczba(poleW2k("MI_KJK", QStringLiteral("FK_PRT"), kjk)) != 0;
    const bool pozycja = kjk::Liczba(poleW2k("MI_KJK", QStringLiteral("FK_EPR"), kjk)) != 0
        || kjk::Liczba(poleW2k("MI_KJK", QStringLiteral("FK_ZPRPZ"), kjk)) != 0;
    // The remainder counts the entry's stored quantity: an edited entry gives it back first.
    qint64 pozostalo = kjk::Pozostalo(kjk);
    // With 3 left, a stored quantity of 2 and a new one of 6, the result is 3 + 2 - 6 = -1 and the
    // entry is refused; a new quantity of 5 gives 0 and passes.
    if (kjk::Liczba(pk) > 0)
        pozostalo += kjk::Ilosc(poleW2k("MI_W2K", QStringLiteral("ILOSC"), pk));
    pozostalo -= kjk::Ilosc(AppLog::vynValue(wartosci, QStringLiteral("ILOSC"), QStringLiteral("0")));
    // The batch is tested first, so a control with both a batch and an item reports the batch
    // text. A control with neither passes whatever the remainder.
    if (pozostalo < 0 && partia)
        return Blad(iPONAD_PARTIE, QString(), vynKmn::kmnInformacja);
    if (pozostalo < 0 && pozycja)
        return Blad(iPONAD_POZYCJE, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Walks from the control to its batch, the batch's product and the product's defect group, then
// offers the defects under that group's key. A control of an order item alone stops at the first
// step with 0, so its entries need FK_WKN from the caller.
int LogW2k::WybierzWade(const QString &kjk, QWidget *owner)
{
    const QString prt = QString::number(kjk::Liczba(poleW2k("MI_KJK", QStringLiteral("FK_PRT"), kjk)));
    if (prt == QLatin1String("0"))
        return 0;
    const int produkt = kjk::Liczba(poleW2k("MI_PRT", QStringLiteral("RD_FK_PRT_PRD"), prt));
    if (produkt <= 0)
        return 0;
    const int grupa = kjk::Liczba(poleW2k("MI_PRD", QStringLiteral("FK_WKG"), QString::number(produkt)));
    if (grupa < 1)
        return Blad(iBRAK_GRUPY, QString(), vynKmn::kmnInformacja);
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral("WYBIERZ WADĘ")},
                    {QStringLiteral("MAINLSTID"), QStringLiteral("WKN")},
                    {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")},
                    {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("FK_WKG"), QString::number(grupa)}};
    return AppIF->fmLista(IDX("MI_MAIN"), true, IDX("MI_WKN"), IDX("MI_WKN"), &params, owner);
}

int LogW2k::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int kjk = AppLog::vynIntValue(wartosci, QStringLiteral("FK_KJK"), 0);
    int wada = AppLog::vynIntValue(wartosci, QStringLiteral("FK_WKN"), 0);
    if (const int prawo = Prawo(Polecenie::Dodaj, QString(), wartosci); prawo <= 0)
        return prawo;
    if (kjk <= 0)
        return 0;
    // Tested before the pick list opens, so that nobody chooses a defect for an entry that would
    // be refused anyway.
    if (poleW2k("MI_KJK", QStringLiteral("KJK_STATUS"), QString::number(kjk)) == QLatin1String("1"))
        return Blad(iZLY_STATUS, QString(), vynKmn::kmnInformacja);
    if (wada < 1)
        wada = WybierzWade(QString::number(kjk), owner);
    // A cancelled choice (0) or an error code goes back to the caller unchanged, and nothing is
    // added.
    if (wada <= 0)
        return wada;
    (*wartosci)[QStringLiteral("FK_WKN")] = QString::number(wada);
    return TLog::Dodaj(params, wartosci, owner);
}

int LogW2k::KontrolaOtwarta(const QString &pk)
{
    const QString kjk = poleW2k("MI_W2K", QStringLiteral("FK_KJK"), pk);
    int znaleziono = 0;
    // An entry without a control key is looked up under key 0. Only the status "0" on a row that
    // was found counts as open.
    const QString status =
        poleW2k("MI_KJK", QStringLiteral("KJK_STATUS"), kjk.isEmpty() ? QStringLiteral("0") : kjk, &znaleziono);
    if (znaleziono > 0 && status == QLatin1String("0"))
        return 1;
    AppIF->Kom(kZlyStatus);
    return znaleziono > 0 ? 0 : znaleziono;
}

int LogW2k::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right first: without it the control's state is none of the user's business.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    if (const int otwarta = KontrolaOtwarta(QString::number(id)); otwarta <= 0)
        return otwarta;
    return TLog::Edytuj(id, params, wartosci, owner);
}

int LogW2k::Usun(const QString &pk, TAppMapa *params)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    // Deleting follows the same state rule as editing: the entries of a control that is no longer
    // open stay as they are.
    if (const int otwarta = KontrolaOtwarta(pk); otwarta <= 0)
        return otwarta;
    return TLog::Usun(pk, params);
}

// Nothing to switch: the class has no fields of its own and asks AppIF for its tables at each
// call.
void LogW2k::ZmienDbTech(TvynDbTech *)
{}
