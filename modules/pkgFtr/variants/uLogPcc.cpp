// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPcc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uFtrPrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// The lengths of a product's code and name, in characters.
constexpr int kDlugoscKodu = 35;
// Both limits apply to the joined text that dodajWariant builds, the space included: a code of 30
// characters with a value of 4 gives 35 and passes, with a value of 5 it gives 36 and is refused.
constexpr int kDlugoscNazwy = 100;

QString pole(const TAppMapa &wiersz, const char *kolumna)
{
    return AppLog::vynValue(&wiersz, QLatin1String(kolumna));
}

// The row of the identifier's table record with the key; the read's result (1 when found).
int czytaj(int identyfikator, const QString &klucz, TAppMapa &wiersz)
{
    TvynTable *tabela = vyn::views::Tabela(identyfikator);
    // Callers test for a result below 1, so a missing table stops them just as a missing row does.
    if (!tabela)
        return -1;
    return tabela->SelectRecordPk(&wiersz, klucz, true);
}

// A base product: level "0" and a feature group; a plain product: level "0" and none.
bool poziomZero(const TAppMapa &produkt)
{
    // Only the level is tested here, as text, so an empty level is not zero. The callers add the
    // feature group check: PodepnijPrd needs it empty, DodajCechePrd needs it filled.
    return pole(produkt, "POZIOM_CECHY") == u"0";
}

}   // namespace

LogPcc::LogPcc() : TLog(IDX("MI_PCC"))
{
    UstawPrawa(ftr::PrawaKatalogu());
    // The slot is bound to the edit right, and PodepnijPrd itself also asks for the add right
    // before it calls the procedure.
    UstawOperacje(sPODEPNIJ, &LogPcc::PodepnijPrd, Polecenie::Edytuj);
    UstawOperacje(sDODAJ_CECHE, &LogPcc::DodajCechePrd, Polecenie::Dodaj);
}

QString LogPcc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PCC_ID"));
}

QString LogPcc::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod,
                                  {{iNIE_DO_PODPIECIA, "Produkt nie może być podpiety jako cecha!"},
                                   {iZA_DLUGI_KOD, "Nie można dodać cechy! Za długi kod produktu lub wartość cechy. "},
                                   {iZA_DLUGA_NAZWA, "Nie można dodać cechy! Za długa nazwa produktu lub opis cechy. "},
                                   {iBEZ_GRUPY, "Nie można dodać cechy! Produkt nie ma przydzielonej grupy cech. "},
                                   {iNIE_BAZOWY, "Do produktu nie można dodać cechy!"}});
}

// Accepts every record; the rules of this class are checked in Dodaj, dodajWariant and the two
// slot methods, each with its own error code.
int LogPcc::SprawdzPoprawnosc(const QString &, TAppMapa *, QString &, bool, bool)
{
    return 1;
}

int LogPcc::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString(), wartosci); prawo < 1)
        return prawo;
    const QString bazowy = AppLog::vynValue(wartosci, QStringLiteral("FK_PRD_BAZOWY"));
    TAppMapa baza;
    // No key, several keys, a product that cannot be read and a product without a group all end in
    // the same refusal, before the picker opens.
    if (vyn::views::KluczeCalkowite(bazowy).size() != 1 || czytaj(IDX("MI_PRD"), bazowy, baza) < 1
        || pole(baza, "FK_CGR").isEmpty())
        return Blad(iBEZ_GRUPY, QString());
    // The picker of the values the base product has no variant of; adding there makes a value of
    // its group.
    TAppMapa params{{QStringLiteral("FK_PRD"), pole(baza, "ID")}};
    // The picker's result is used as the key of the chosen value. Without AppIF it counts as 0,
    // the same as nothing chosen.
    const int cwr = AppIF ? AppIF->fmLista(IDX("MI_PCCWR"), true, IDX("MI_CWR"), IDX("MI_PCCWR"), &params, owner) : 0;
    if (cwr < 1)
        return 0;
    return dodajWariant(baza, cwr);
}

int LogPcc::dodajWariant(const TAppMapa &bazaWybrana, int cwr)
{
    // Only the ID of the passed record is used. Both rows are read again by key, so the length
    // checks work on their state after the picker has closed.
    TAppMapa baza, wartosc;
    if (czytaj(IDX("MI_PRD"), pole(bazaWybrana, "ID"), baza) < 1
        || czytaj(IDX("MI_CWR"), QString::number(cwr), wartosc) < 1)
        return -1;
    const QString kod = pole(baza, "KOD") + u' ' + pole(wartosc, "WARTOSC");
    const QString nazwa = pole(baza, "NAZWA") + u' ' + pole(wartosc, "OPIS");
    if (kod.size() > kDlugoscKodu)
        return Blad(iZA_DLUGI_KOD, QString());
    if (nazwa.size() > kDlugoscNazwy)
        return Blad(iZA_DLUGA_NAZWA, QString());
    TAppMapa we{{QStringLiteral("PI_ID_PRD_BAZOWY"), pole(baza, "ID")},
                {QStringLiteral("PI_ID_CWR"), QString::number(cwr)},
                {QStringLiteral("PI_UZT_ID"), ftr::Uzytkownik()}};
    TAppMapa wy;
    const int wynik = AppLog::SPExecute(IDX("SPI_P_PRD_DODAJ_WARTOSC_CECHY"), &we, &wy);
    // A result above 1 is replaced by the value's key, the rest passes through: with cwr 57, a
    // result of 340 returns 57, 1 returns 1 and -2 returns -2.
    return wynik > 1 ? cwr : wynik;
}

int LogPcc::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo < 1)
        return prawo;
    // The key of the features row is used directly on the product table, which works because a
    // variant has the same key in both.
    TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD"));
    return produkty ? AppLog::Usun(produkty, pk) : -1;
}

int LogPcc::PodepnijPrd(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    TAppMapa produkt;
    if (const int r = czytaj(IDX("MI_PRD"), QString::number(id), produkt); r < 1)
        return r;
    // A product with a feature group is itself a base for variants, and one above level 0 is not a
    // plain product; neither may be attached.
    if (!poziomZero(produkt) || !pole(produkt, "FK_CGR").isEmpty())
        return Blad(iNIE_DO_PODPIECIA, QString());
    if (const int prawo = Prawo(Polecenie::Dodaj); prawo < 1)
        return prawo;
    const QStringList podany = vyn::views::KluczeCalkowite(AppLog::vynValue(params, QStringLiteral("ID_PRD_BAZOWY")));
    // The parameter counts only when it holds exactly one whole key: "12" is used at once, while
    // an empty text or several keys give 0 and open the picker.
    int bazowy = podany.size() == 1 ? podany.front().toInt() : 0;
    if (bazowy < 1) {
        TAppMapa wybor{{QStringLiteral("_@TITLE"), QStringLiteral(" · ASORTYMENT POSIADAJĄCY CECHY · ")},
                       {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
                       {QStringLiteral("CECHY"), QStringLiteral("1")}};
        bazowy = vyn::views::Wybierz(IDX("MI_PRD"), wybor, owner);
    }
    // A cancelled or failed choice is returned as it came, with nothing written.
    if (bazowy < 1)
        return bazowy;
    TAppMapa baza;
    if (const int r = czytaj(IDX("MI_PRD"), QString::number(bazowy), baza); r < 1)
        return r;
    // This call records no user.
    TAppMapa we{{QStringLiteral("PI_PRD_BAZ"), pole(baza, "ID")},
                {QStringLiteral("PI_PRD"), QString::number(id)},
                {QStringLiteral("PI_CWR"), QStringLiteral("0")},
                {QStringLiteral("PI_UZT_ID"), QStringLiteral("0")}};
    TAppMapa wy;
    if (const int wynik = AppLog::SPExecute(IDX("SPI_P_PCC_PODEPNIJ_PRD"), &we, &wy); wynik < 1)
        return wynik;
    TAppMapa cecha;
    // After the attachment the features row has the product's own key, so it is read with the same
    // id; its FK_CWR tells which value to open.
    const int r = czytaj(IDX("MI_PCC"), QString::number(id), cecha);
    if (r > 0)
        if (TLog *wartosci = AppIF ? AppIF->Logs.Val(IDX("MI_CWR")) : nullptr)
            wartosci->Edytuj(pole(cecha, "FK_CWR").toInt(), nullptr, nullptr, owner);
    // The result is that of the read. What the user does in the value form does not change it, and
    // cancelling that form does not undo the attachment.
    return r;
}

int LogPcc::DodajCechePrd(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    TAppMapa produkt;
    if (const int r = czytaj(IDX("MI_PRD"), QString::number(id), produkt); r < 1)
        return r;
    if (!poziomZero(produkt) || pole(produkt, "FK_CGR").isEmpty())
        return Blad(iNIE_BAZOWY, QString());
    // The logic object of the values is fetched before anything is written, so its absence ends
    // the call without a trace.
    TLog *wartosci = AppIF ? AppIF->Logs.Val(IDX("MI_CWR")) : nullptr;
    if (!wartosci)
        return -1;
    // Presetting the group ties the new value to the group of this base product.
    TAppMapa grupa{{QStringLiteral("FK_CGR"), pole(produkt, "FK_CGR")}};
    TAppMapa params;
    const int cwr = wartosci->Dodaj(&params, &grupa, owner);
    if (cwr < 1)
        return cwr;
    // The variant the database made of the new value for this base product.
    TvynConditions warunki;
    // Both conditions are needed: other base products can share the group, so FK_CWR alone could
    // also match their variants.
    for (const auto &[kolumna, wartosc] :
         {std::pair{"FK_CWR", QString::number(cwr)}, {"FK_PRD_BAZOWY", QString::number(id)}})
        warunki.emplace(QLatin1String(kolumna),
                        TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false));
    TAppMapa cecha;
    const int r = Tabela() ? Tabela()->SelectRecordWhere(&cecha, Tabela()->MakeWhere(&warunki, QString()), true) : -1;
    if (r < 1)
        return r;
    const TEditFormOpener forma = AppIF ? AppIF->Edits.Val(IDX("MI_PRDCECHY")) : TEditFormOpener();
    if (!forma)
        return -1;
    TAppMapa pusteParametry, pusteWartosci;
    // The form is opened in edit mode on MI_PRD with the features row's ID, which is also the
    // variant's product key. The caller gets the form's result, not the key of the new value.
    return forma(IDX("MI_PRD"), true, pole(cecha, "ID"), &pusteParametry, &pusteWartosci, owner);
}
