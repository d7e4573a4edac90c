// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrc.h"

#include "uEmpPrawa.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"

#include "Convert.h"
#include "uAppBrakFunkcji.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

using AppLog::vynValue;

namespace {

const QString kKod = QStringLiteral("KOD");
const QString kNowy = QStringLiteral("NOWY");
const QString kSzablon = QStringLiteral("FK_PRC_KPS");

// What the employee's transaction covers, in the order moved.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_PRC")},
    {TPrzeniesienie::Widok, IDX("MI_PRC")},
    {TPrzeniesienie::Tabela, IDX("MI_PUP")},
    {TPrzeniesienie::Widok, IDX("MI_PUP")},
    {TPrzeniesienie::Tabela, IDX("MI_ZLC")},
    {TPrzeniesienie::Widok, IDX("MI_ZLC")},
    {TPrzeniesienie::Tabela, IDX("MI_ZNG")},   // an attachment's header, written before its version
    {TPrzeniesienie::Tabela, IDX("MI_UPR")},
    {TPrzeniesienie::Tabela, IDX("MI_URP")},
    {TPrzeniesienie::Tabela, IDX("MI_KSZ")},
    {TPrzeniesienie::Widok, IDX("MI_KND")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_UPDATE_PRC_UPR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_PRC_SZABLON_PRACY")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_PRC_KLONUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_KND_GENERUJ_DNI")},
};

QDate dzisiaj()
{
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

}   // namespace

LogPrc::LogPrc() : TLog(IDX("MI_PRC"))
{
    UstawPrawa(TPrawa{emp::kPrawoDodawania, emp::kPrawoEdycji, emp::kPrawoUsuwania, 0});
    UstawOperacje(sDrukujRozliczeniePracownikow, &LogPrc::DrukujRozliczeniePracownikow, TylkoOdczyt);
    UstawOperacje(sIdPrcFromNumSer, &LogPrc::IdPrcFromNumSer, TylkoOdczyt);
    UstawOperacje(sGenerujIdPracownika, &LogPrc::GenerujIdPracownika, TylkoOdczyt);
    UstawOperacje(sUstawDzienWolny, &LogPrc::UstawDzienWolny, Polecenie::Edytuj);
    UstawOperacje(sZaznaczUprawnienie, &LogPrc::ZaznaczUprawnienie, Polecenie::Edytuj);
}

QString LogPrc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRC_ID"));
}

QString LogPrc::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iBRAK_GRUPY: return QStringLiteral("Proszę wybrać grupę pracowników!");
    case iPRACOWNIK_SYSTEMOWY: return QStringLiteral("Nie można edytować tego pracownika");
    case iIDENTYFIKATOR_ZAJETY: return QStringLiteral("Istnieje już pracownik o podanym identyfikatorze.");
    default: return QString();
    }
}

int LogPrc::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // Employees without a card share the empty identifier.
    const QString numer = QStringLiteral("NUMER_SERYJNY");
    const QString wartosc = vynValue(wartosci, numer);
    if (TvynTable *tabela = Tabela();
        tabela && !wartosc.trimmed().isEmpty() && !tabela->ValueIsUnique(numer, wartosc, pk, QString())) {
        pole = numer;
        return Blad(iIDENTYFIKATOR_ZAJETY, QString(), vynKmn::kmnInformacja);
    }
    if (vynValue(wartosci, QStringLiteral("FK_GPR")) == u"0")
        return Blad(iBRAK_GRUPY, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogPrc::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa lokalne;
    TAppMapa *rekord = wartosci ? wartosci : &lokalne;
    rekord->try_emplace(kKod, QString());
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, rekord, false, false);
}

void LogPrc::DomyslneDodawania(TAppMapa &wartosci) const
{
    const QDate d = dzisiaj();
    const auto data = [](const QDate &x) { return vyn::rtl::DateToStr(x); };
    wartosci.try_emplace(QStringLiteral("DATA_URODZENIA"), data(d.addYears(-30)));
    wartosci.try_emplace(QStringLiteral("DATA_ZAWARCIA_UMOWY"), data(d));
    wartosci.try_emplace(QStringLiteral("DATA_KONCA_UMOWY"), data(d.addYears(1)));
    for (const char *pusta :
         {"DATA_ZWOLNIENIA", "DATA_BADANIA_LEK", "DATA_NAST_BADANIA_LEK", "DATA_SZKOLENIA", "DATA_NAST_SZKOLENIA"})
        wartosci.try_emplace(QLatin1String(pusta), QString());
    wartosci.try_emplace(QStringLiteral("ILOSC_DNI_URLOPU"), QStringLiteral("20"));
    // Read only when missing: each is a query.
    for (const auto &[klucz, kolumna] :
         {std::pair{"GODZINA_PRACY_OD", "PRC_GODZ_PRACY_OD"}, std::pair{"GODZINA_PRACY_DO", "PRC_GODZ_PRACY_DO"},
          std::pair{"CZAS_PRACY", "PRC_CZAS_PRACY"}})
        if (!wartosci.count(QLatin1String(klucz)))
            wartosci.emplace(QLatin1String(klucz), AppLog::Konfiguracja(QLatin1String(kolumna)));
}

int LogPrc::NowyPracownik(TAppMapa *params, TAppMapa *wartosci, const TPracaNowego &praca)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalneWartosci, lokalneParametry;
    TAppMapa &w = wartosci ? *wartosci : lokalneWartosci;
    TAppMapa &p = params ? *params : lokalneParametry;
    const int wynik = WTransakcji(*this, [&] { return praca(p, w); });
    // After the commit, on the default back-end.
    if (wynik > 0)
        UstawSzablonPracy(wynik);
    return wynik;
}

int LogPrc::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    return NowyPracownik(params, wartosci, [&](TAppMapa &p, TAppMapa &w) {
        DomyslneDodawania(w);
        // The empty row exists only inside the transaction until the card is confirmed.
        TAppMapa pusty;
        const int r = WstawPustyRekord(&pusty, &p);
        if (r <= 0)
            return r;
        p.try_emplace(kNowy, QStringLiteral("TRUE"));
        return OtworzFormularzEdycji(*this, r, &p, &w, owner);
    });
}

int LogPrc::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    return WTransakcji(*this, [&] {
        // A row that cannot be read counts as a system one.
        QString systemowy;
        TvynTable *tabela = Tabela();
        if (!tabela || tabela->SelectFieldPk(systemowy, QStringLiteral("SYSTEMOWY"), QString::number(id)) <= 0)
            systemowy = QStringLiteral("1");
        if (systemowy.trimmed() == u"1")
            return Blad(iPRACOWNIK_SYSTEMOWY, QString(), vynKmn::kmnInformacja);
        return OtworzFormularzEdycji(*this, id, params, wartosci, owner);
    });
}

int LogPrc::EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int wiele = IDX("MI_PRC_");
    if (!AppIF || !AppIF->Edits.Exs(wiele)) {
        FunkcjaNiedostepna(QStringLiteral("[LogPrc] edycja wielu pracowników"));
        return -1;
    }
    return AppIF->Edits.Val(wiele)(Identyfikator(), true, QStringLiteral("0"), params, wartosci, owner);
}

int LogPrc::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    return NowyPracownik(params, wartosci, [&](TAppMapa &p, TAppMapa &w) {
        const int n = WstawPustyRekord(&w, &p);
        if (n <= 0)
            return n;
        TAppMapa we{{QStringLiteral("PI_ID_PRC_SRC"), QString::number(id)},
                    {QStringLiteral("PI_ID_PRC_NEW"), QString::number(n)}};
        AppLog::SPExecute(IDX("SPI_P_PRC_KLONUJ"), &we);
        p[kNowy] = QStringLiteral("1");
        p[QStringLiteral("_@PK_VALUE")] = QString::number(n);
        // The clone never shares the source's template.
        w[kSzablon] = AppLog::kNull;
        return OtworzFormularzEdycji(*this, id, &p, &w, owner);
    });
}

void LogPrc::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordy, dbt);
}

void LogPrc::UstawSzablonPracy(int id)
{
    TvynTable *tabela = Tabela();
    TvynRecord pracownik;
    if (!tabela || tabela->SelectRecordPk(&pracownik, QString::number(id), true) <= 0)
        return;
    if (!vynValue(&pracownik, kSzablon).trimmed().isEmpty())
        return;
    const int kps = IDX("MI_KPS");
    TLog *szablony = AppIF ? AppIF->Logs.Val(kps) : nullptr;
    if (!szablony) {
        if (IF && IF->Log)
            IF->Log->Warning(
                QStringLiteral("[TLog] Brak obiektu logiki %1 (szablon pracy pracownika %2).").arg(kps).arg(id));
        return;
    }
    TAppMapa szablon{{kKod, vynValue(&pracownik, kKod)}};
    QString pole;
    const int k = szablony->Zapisz(false, QStringLiteral("0"), pole, &szablon, false, false);
    if (k <= 0)
        return;
    TvynRecord zmiana{{kSzablon, QString::number(k)}};
    tabela->UpdatePk(&zmiana, pole, QString::number(id), false, false);
}
