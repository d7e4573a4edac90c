// SPDX-License-Identifier: GPL-3.0-or-later
// LogKwl's download of the national bank's average rates: for each system rate type the bank's
// directory and the table of the day (or the latest earlier one) are fetched and every currency
// without a rate gets one, all rows of the run in one transaction on a back-end of its own.
#include "uLogKwl.h"

#include "Convert.h"
#include "FbError.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppGraniceKolumn.h"
#include "uTabelaKursow.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QDate>
#include <QDateTime>
#include <utility>

namespace {

const QString kNbpDataKursu = QStringLiteral("DATA_KURSU");
const QString kNbpKomunikat = QStringLiteral("KOMUNIKAT");
const QString kNbpBezKomunikatow = QStringLiteral("_@NO_MESSAGES");
const QString kNbpKluczDnia = QStringLiteral("UQ_KURSY_WALUT_DZIEN");

// The run's transaction: the logic object works on a back-end of its own until the run commits;
// whatever is left uncommitted is rolled back and the back-end freed. An insert refused by the
// database's one-rate-per-day key (a rate another workstation saved meanwhile) is logged, not shown;
// any other refusal is logged and kept as the reason of its currency, which the run's message names.
class TPrzebiegNbp
{
public:
    explicit TPrzebiegNbp(TLog &log) : m_log(log), m_dbt(AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr)
    {
        if (!m_dbt)
            return;
        auto domyslna = m_dbt->OnError;
        m_dbt->OnError = [this, domyslna](const vyn::fb::FbError &blad) {
            if (blad.kind == vyn::fb::FbErrorKind::UniqueViolation && blad.text.contains(kNbpKluczDnia)) {
                if (IF && IF->Log)
                    IF->Log->Warning(QStringLiteral("[WypelnijTabeleKursowAktualnymiKursamiNBP] kurs zapisany "
                                                    "w międzyczasie przez inne stanowisko: ")
                                     + blad.toString());
            } else if (blad.isConnectionLost() || !domyslna) {
                if (domyslna)
                    domyslna(blad);
            } else {
                if (IF && IF->Log)
                    IF->Log->Error(QStringLiteral("[WypelnijTabeleKursowAktualnymiKursamiNBP] ") + blad.toString());
                const QString odmowa = TvynFireBirdErrorCodes::odmowa(blad);
                m_powod = odmowa.isEmpty() ? TvynFireBirdErrorCodes::komunikatBledu(blad) : odmowa;
            }
        };
        m_aktywny = m_log.Transakcja(true, false, m_dbt) > 0;
        if (!m_aktywny)
            m_log.ZmienDbTech(AppDM->DbT);
    }
    ~TPrzebiegNbp()
    {
        if (m_aktywny)
            m_log.Transakcja(false, false, m_dbt);
        if (m_dbt)
            AppDM->DeleteDbT(m_dbt);
    }
    TPrzebiegNbp(const TPrzebiegNbp &) = delete;
    TPrzebiegNbp &operator=(const TPrzebiegNbp &) = delete;

    bool aktywny() const { return m_aktywny; }
    // The database's reason for the last refused save, taken once.
    QString powod() { return std::exchange(m_powod, QString()); }
    TvynDbTech *dbt() const { return m_dbt; }
    bool zatwierdz()
    {
        m_aktywny = false;
        return m_log.Transakcja(false, true, m_dbt) > 0;
    }

private:
    TLog &m_log;
    TvynDbTechIBC *m_dbt;
    bool m_aktywny = false;
    QString m_powod;
};

// DATA_KURSU as a date: a date or date-time value, else its text in the short date format (or ISO).
QDate dataKursuNbp(const QVariant &wartosc)
{
    if (wartosc.typeId() == QMetaType::QDate)
        return wartosc.toDate();
    if (wartosc.typeId() == QMetaType::QDateTime)
        return wartosc.toDateTime().date();
    const QString tekst = vyn::rtl::VarToStr(wartosc).trimmed();
    bool ok = false;
    const QDate data = vyn::rtl::StrToDate(tekst, &ok);
    if (ok && data.isValid())
        return data;
    return QDate::fromString(tekst, Qt::ISODate);
}

TvynRecordSet wierszeNbp(int identyfikator, const TvynConditions &warunki, TvynDbTech *dbt)
{
    TvynRecordSet wiersze;
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    if (tabela)
        tabela->SelectRecordSet(&wiersze, tabela->MakeWhere(&warunki, QString()), QStringLiteral("ID"), true, dbt);
    return wiersze;
}

QString poleNbp(const TvynRecord &wiersz, const QString &pole)
{
    const auto it = wiersz.find(pole);
    return it == wiersz.end() ? QString() : it->second.trimmed();
}

// The table's currencies left without a rate, each with its reason, as a line of the run's message;
// a table that gave no currency its rate says so.
void dopiszPominiete(QString &komunikat, const QString &numer, const QStringList &pominiete, bool nicZTabeli)
{
    if (pominiete.isEmpty())
        return;
    if (!komunikat.isEmpty())
        komunikat += u'\n';
    komunikat += (nicZTabeli ? QStringLiteral("Z tabeli kursów NBP ") + numer
                          + QStringLiteral(" nie zapisano żadnego kursu. Pominięte waluty: ")
                             : QStringLiteral("Z tabeli kursów NBP ") + numer + QStringLiteral(" pominięto waluty: "))
        + pominiete.join(QStringLiteral(", ")) + u'.';
}

}   // namespace

QVariant LogKwl::WypelnijTabeleKursowAktualnymiKursamiNBP(TvynParametry *parametry)
{
    const TWynikNbp wynik = pobierzKursyNbp(parametry ? parametry->Val(kNbpDataKursu) : QVariant());
    const bool cicho = parametry && vyn::rtl::VarToStr(parametry->Val(kNbpBezKomunikatow)).trimmed() == u"1";
    if (parametry)
        parametry->InsOvr(kNbpKomunikat, wynik.komunikat);
    if (!wynik.komunikat.isEmpty()) {
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("[WypelnijTabeleKursowAktualnymiKursamiNBP] ") + wynik.komunikat);
        if (!cicho && AppIF)
            AppIF->Kom(wynik.komunikat, vynKmn::kmnInformacja, 0);
    }
    return QVariant(wynik.zapisane > 0);
}

LogKwl::TWynikNbp LogKwl::pobierzKursyNbp(const QVariant &dataKursu)
{
    QDate dzien = dataKursuNbp(dataKursu);
    if (!dzien.isValid())
        return {0, QStringLiteral("Nie podano poprawnej daty kursów walut.")};
    ZwrocPiatekGdyNiedzielaLubSobota(dzien);
    const QString adres = TabelaKursow::AdresZUstawien();
    if (!TabelaKursow::AdresDozwolony(adres))
        return {0, QStringLiteral("Adres serwera NBP musi zaczynać się od https:// (") + adres + QStringLiteral(").")};
    if (!AppDM)
        return {};

    TPrzebiegNbp przebieg(*this);
    if (!przebieg.aktywny())
        return {};   // the database's failure was told by its handler
    TvynConditions systemowe;
    systemowe.emplace(QStringLiteral("SYSTEMOWY"),
                      TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("1"), QString(), false, false));
    TvynConditions obce;
    obce.emplace(QStringLiteral("KOD"),
                 TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("PLN"), QString(), false, true));
    const TvynRecordSet typy = wierszeNbp(IDX("MI_TKR"), systemowe, przebieg.dbt());
    const TvynRecordSet waluty = wierszeNbp(IDX("MI_WLT"), obce, przebieg.dbt());

    const QString dzienTekst = vyn::rtl::DateToStr(dzien);
    const QString kId = QStringLiteral("ID");
    TWynikNbp wynik;
    for (const TvynRecord &typ : typy) {
        const QString tkr = poleNbp(typ, kId);
        if (WszystkieWalutyPosiadajaKurs(dzienTekst, tkr))
            break;
        const QString prefiks = poleNbp(typ, QStringLiteral("TYP_TABELI"));
        TabelaKursow tabela(prefiks, dzien, AppDM->Http(), adres);
        if (!tabela.PobierzTabele()) {
            if (!tabela.Komunikat().isEmpty())
                return {0, tabela.Komunikat()};   // rolled back
            wynik.komunikat += (wynik.komunikat.isEmpty() ? QString() : QStringLiteral("\n"))
                + QStringLiteral("Brak tabeli kursów NBP typu ") + prefiks + QStringLiteral(" z dnia ") + dzienTekst
                + QStringLiteral(" lub wcześniejszej.");
            break;
        }
        const QString numer = tabela.NumerTabeli();
        // A number longer than its column refuses the table's every rate, each currency named.
        const QString zlyNumer = AppGranice::Przekroczenie(
            AppGranice::GranicaKolumny(QStringLiteral("KURSY_WALUT"), QStringLiteral("NUMER_TABELI")), numer, false);
        const QString dzienTabeli = vyn::rtl::DateToStr(tabela.DataTabeli());
        QStringList pominiete;
        const int przedTabela = wynik.zapisane;
        int obecne = 0;
        for (const TvynRecord &waluta : waluty) {
            const QString wlt = poleNbp(waluta, kId);
            if (JestKurs(dzienTekst, tkr, wlt) || JestKurs(dzienTabeli, tkr, wlt)) {
                ++obecne;
                continue;
            }
            const QString kod = poleNbp(waluta, QStringLiteral("KOD"));
            QString powod;
            const std::optional<QString> kurs =
                TabelaKursow::Kurs(tabela.KursSredni(kod), tabela.Przelicznik(kod), &powod);
            if (kurs && !zlyNumer.isEmpty())
                powod = QStringLiteral("numer tabeli ") + zlyNumer;   // the number itself heads the line
            else if (kurs)
                powod = AppGranice::Przekroczenie(
                    AppGranice::GranicaKolumny(QStringLiteral("KURSY_WALUT"), QStringLiteral("KURS")), *kurs);
            if (!kurs || !powod.isEmpty()) {
                pominiete << kod + QStringLiteral(" (") + powod + u')';
                continue;
            }
            TAppMapa wartosci{
                {QStringLiteral("FK_WLT"), wlt},         {QStringLiteral("DATA"), dzienTabeli},
                {QStringLiteral("KURS"), *kurs},         {QStringLiteral("FK_TKR"), tkr},
                {QStringLiteral("NUMER_TABELI"), numer}, {QStringLiteral("AUTOMAT"), QStringLiteral("1")}};
            QString pole;
            if (const int r = Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, false); r > 0)
                ++wynik.zapisane;
            else if (const QString odmowa = przebieg.powod(); !odmowa.isEmpty())
                pominiete << kod + QStringLiteral(" (") + odmowa + u')';
        }
        dopiszPominiete(wynik.komunikat, AppGranice::Cytat(numer), pominiete,
                        wynik.zapisane == przedTabela && obecne == 0);
    }
    if (!przebieg.zatwierdz())
        return {0, wynik.komunikat};
    return wynik;
}
