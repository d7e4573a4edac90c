// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLwp.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

namespace {

const QString kLicznik = QStringLiteral("FK_LWP_LCZ");
const QString kObiektLwp = QStringLiteral("FK_LCZ_MSZ");
const QString kIlosc = QStringLiteral("WPROWADZONO_ILOSC");
const QString kNie = QStringLiteral("_@NO_DETAILS");

TvynTable *liczniki()
{
    return AppIF ? AppIF->Tables.Val(IDX("MI_LCZ")) : nullptr;
}

// The system meter of the object; 0 when it has none.
int licznikSystemowy(int obiekt)
{
    TvynTable *tabela = liczniki();
    if (!tabela)
        return 0;
    const TAppMapa warunek{{kObiektLwp, QString::number(obiekt)}, {QStringLiteral("SYSTEMOWY"), QStringLiteral("1")}};
    TAppMapa wiersz;
    if (tabela->SelectRecordWhere(&wiersz, tabela->MakeWhere(&warunek, QString()), true) <= 0)
        return 0;
    return AppLog::vynIntValue(&wiersz, QStringLiteral("ID"), 0);
}

}   // namespace

LogLwp::LogLwp() : TLog(IDX("MI_LWP"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_URZ_EDC"));
}

QString LogLwp::KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    const bool nowy = pk.isEmpty() || pk == QLatin1String("0");
    if (polecenie == Polecenie::Dodaj && nowy
        && AppLog::vynValue(wartosci, QStringLiteral("ZEROWANIE")) == QLatin1String("1"))
        return QStringLiteral("UPR_MSZ_URZ_ZLC");
    return TLog::KodPrawa(polecenie, pk, wartosci);
}

QString LogLwp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LWP_ID"));
}

QString LogLwp::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{-301, "Wpisany stan musi być większy od stanu bieżącego!"},
                            {-302, "Edycja możliwa tylko dla ostatniego odczytu danego licznika!"},
                            {-303, "Usuwanie możliwe tylko dla ostatniego odczytu danego licznika!"},
                            {-304, "Wpisana ilość nie może być wartością ujemną!"}});
}

int LogLwp::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return CzyOstatniRekord(vyn::rtl::StrToIntDef(pk, 0)) ? 1 : Blad(-303, QString(), vynKmn::kmnInformacja);
    const double stan = vyn::rtl::StrToFloatDef(AppLog::vynValue(wartosci, QStringLiteral("STAN")), 0);
    if (AppLog::vynValue(wartosci, kIlosc) == QLatin1String("1")) {
        if (stan == 0
            && (!AppIF
                || AppIF->Kom(QStringLiteral("Wprowadzasz zerowy odczyt licznika, czy kontynuować?"),
                              vynKmn::kmnZapytanie, 0)
                    != vynKmn::odpTak))
            return 0;
        if (stan < 0)
            return Blad(-304, QString(), vynKmn::kmnInformacja);
    } else if (stan <= 0) {
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    }
    if (wartosci)
        wartosci->erase(kIlosc);
    return 1;
}

bool LogLwp::CzyOstatniRekord(int id) const
{
    TvynTable *odczyty = Tabela();
    QString licznik;
    if (!odczyty || odczyty->SelectFieldPk(licznik, kLicznik, QString::number(id)) <= 0)
        return false;
    const int klucz = vyn::rtl::StrToIntDef(licznik, 0);
    if (klucz < 1)
        return false;
    const TAppMapa warunek{{kLicznik, QString::number(klucz)}};
    QString najwyzszy;
    odczyty->SelectFieldWhere(najwyzszy, QStringLiteral("MAX( ID ) AS MAX_ID"),
                              odczyty->MakeWhere(&warunek, QString()));
    return vyn::rtl::StrToIntDef(najwyzszy, 0) == id;
}

int LogLwp::licznik(const TAppMapa &wartosci, QWidget *owner) const
{
    const int dany = AppLog::vynIntValue(&wartosci, kLicznik, 0);
    if (dany > 0)
        return dany;
    int obiekt = AppLog::vynIntValue(&wartosci, kObiektLwp, 0);
    if (obiekt > 0) {
        // One of the given object's meters.
        TAppMapa params{{kNie, QStringLiteral("1")}, {kObiektLwp, QString::number(obiekt)}};
        return mch::Wybierz(IDX("MI_LCZ"), params, owner);
    }
    TAppMapa params{{kNie, QStringLiteral("1")}, {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ OBIEKT ")}};
    obiekt = mch::Wybierz(IDX("MI_MSZ"), params, owner);
    return obiekt > 0 ? licznikSystemowy(obiekt) : 0;
}

int LogLwp::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    const int licznik = this->licznik(*w, owner);
    (*w)[kLicznik] = QString::number(licznik);
    if (licznik <= 0)
        return 0;
    const int wynik = TLog::Dodaj(params, w, owner);
    if (wynik <= 0)
        return wynik;
    QString obiekt;
    if (TvynTable *tabela = liczniki();
        tabela && tabela->SelectFieldPk(obiekt, kObiektLwp, QString::number(licznik)) > 0) {
        TAppMapa wejscie{{QStringLiteral("PI_MSZ_ID"), obiekt}};
        TAppMapa wyjscie;
        AppLog::SPExecute(IDX("SPI_P_PWD_GENERUJ_MSZ"), &wejscie, &wyjscie);
    }
    return wynik;
}

int LogLwp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    if (!CzyOstatniRekord(id))
        return Blad(-302, QString(), vynKmn::kmnInformacja);
    return TLog::Edytuj(id, params, wartosci, owner);
}
