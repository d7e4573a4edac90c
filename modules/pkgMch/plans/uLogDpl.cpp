// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpl.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QDate>
#include <QProgressDialog>
#include <QPushButton>

namespace {

const QString kOd = QStringLiteral("DATA_OD");
const QString kDo = QStringLiteral("DATA_DO");
// The check run's answer: an activity to plan has a zero planned time.
constexpr int kZerowyCzas = -2041;

// Days of one part of a generation run: the progress window moves, and a cancel takes effect,
// between parts. Each part reads every meter's forecast once, so parts are not made shorter.
constexpr int kDniCzesci = 92;

// One run of the plan generation over the period; PO_WYNIK, -1 without one.
int generuj(const QString &od, const QString &do_, const char *sprawdz, TvynDbTech *dbt = nullptr)
{
    TAppMapa wejscie{{QStringLiteral("PI_DATA_OD"), od},
                     {QStringLiteral("PI_DATA_DO"), do_},
                     {QStringLiteral("PI_SPRAWDZ"), QLatin1String(sprawdz)}};
    TAppMapa wyniki;
    return AppLog::SPExecute(IDX("SPI_P_DPL_GENERUJ"), &wejscie, &wyniki, dbt);
}

// The generation's own back-end and transaction: rolled back unless committed.
class TTransakcjaPlanu
{
public:
    TTransakcjaPlanu() : m_dbt(AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr)
    {
        if (m_dbt && m_dbt->StartTrans() <= 0)
            zwolnij();
    }
    ~TTransakcjaPlanu()
    {
        if (m_dbt)
            m_dbt->RollbackTrans();
        zwolnij();
    }
    TTransakcjaPlanu(const TTransakcjaPlanu &) = delete;
    TTransakcjaPlanu &operator=(const TTransakcjaPlanu &) = delete;

    TvynDbTechIBC *dbt() const { return m_dbt; }
    bool zatwierdz()
    {
        const bool ok = m_dbt && m_dbt->CommitTrans() > 0;
        zwolnij();
        return ok;
    }

private:
    void zwolnij()
    {
        if (m_dbt && AppDM)
            AppDM->DeleteDbT(m_dbt);
        m_dbt = nullptr;
    }
    TvynDbTechIBC *m_dbt;
};

// The generation over the period in parts, in one transaction, under a progress window that
// names the part being generated; "Anuluj" rolls back every part. The generation's result, 0
// when cancelled, -1 when a part failed (nothing is kept).
int generujZPostepem(const QDate &od, const QDate &do_)
{
    TTransakcjaPlanu transakcja;
    if (!transakcja.dbt())
        return -1;
    const int czesci = int(od.daysTo(do_) / kDniCzesci) + 1;
    QProgressDialog okno(QStringLiteral("Generowanie planu czynności..."), QString(), 0, czesci,
                         QApplication::activeWindow());
    auto *anuluj = new QPushButton(QStringLiteral("Anuluj"));
    anuluj->setObjectName(QStringLiteral("btAnuluj"));
    okno.setCancelButton(anuluj);
    okno.setObjectName(QStringLiteral("frPostepPlanu"));
    okno.setWindowTitle(QStringLiteral("Plan czynności"));
    okno.setWindowModality(Qt::ApplicationModal);
    okno.setMinimumDuration(0);
    okno.setAutoReset(false);
    okno.setAutoClose(false);
    okno.setValue(0);
    int wynik = 1;
    int czesc = 0;
    for (QDate poczatek = od; poczatek <= do_ && wynik > 0; poczatek = poczatek.addDays(kDniCzesci), ++czesc) {
        const QDate koniec = std::min(do_, poczatek.addDays(kDniCzesci - 1));
        okno.setLabelText(QStringLiteral("Generowanie planu czynności za okres od %1 do %2...")
                              .arg(vyn::rtl::DateToStr(poczatek), vyn::rtl::DateToStr(koniec)));
        okno.setValue(czesc);
        QApplication::processEvents();
        if (okno.wasCanceled())
            return 0;
        wynik = generuj(vyn::rtl::DateToStr(poczatek), vyn::rtl::DateToStr(koniec), "0", transakcja.dbt());
    }
    okno.setValue(czesci);
    QApplication::processEvents();
    if (okno.wasCanceled())
        return 0;
    if (wynik <= 0)
        return wynik < 0 ? wynik : -1;
    return transakcja.zatwierdz() ? wynik : -1;
}

}   // namespace

LogDpl::LogDpl() : TLog(IDX("MI_DPL"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN")});
    IF->Funkcje.Ins(QStringLiteral("Dpl_Planuj"), [this](TvynParametry *p) { return Dpl_Planuj(p); });
}

QString LogDpl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPL_ID"));
}

QVariant LogDpl::Dpl_Planuj(TvynParametry *)
{
    const QDate dzis = QDate::currentDate();
    TAppMapa wartosci{{kOd, vyn::rtl::DateToStr(dzis)}, {kDo, vyn::rtl::DateToStr(dzis.addDays(30))}};
    TAppMapa parametry;
    const int numer = IDX("DI_DPL");
    if (!AppIF)
        return 0;
    const int wybor = AppIF->Dialog(numer, &wartosci, &parametry, nullptr);
    if (wybor <= 0)
        return wybor;
    const QString od = AppLog::vynValue(&wartosci, kOd);
    const QString do_ = AppLog::vynValue(&wartosci, kDo);
    if (generuj(od, do_, "1") == kZerowyCzas
        && AppIF->Kom(QStringLiteral("Jedna lub więcej czynności ma zdefiniowany zerowy planowany czas wykonania. "
                                     "Czy mimo to kontynuować?"),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak)
        return kZerowyCzas;
    QDate dOd, dDo;
    if (!vyn::rtl::TryStrToDate(od, dOd) || !vyn::rtl::TryStrToDate(do_, dDo) || dOd > dDo)
        return generuj(od, do_, "0");
    return generujZPostepem(dOd, dDo);
}
