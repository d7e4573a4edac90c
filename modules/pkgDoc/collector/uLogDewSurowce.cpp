// SPDX-License-Identifier: GPL-3.0-or-later
// The raw materials of production-order items issued from stock: the shortage the reservations
// leave read first, an employee chosen, then the procedure, once more for the available quantities
// when the user agrees; for whole orders their items are read first. The key lists reach SQL and
// the procedure only as whole numbers. Without the procedure in the database both operations
// answer -1 with a log line, before any window.

#include "uLogDew.h"

#include "Identifiers.h"
#include "MessageBox.h"
#include "SqlLiteral.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWidoki.h"
#include "uDocListy.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"
#include "uvynPomocLogiki.h"
#include "uvynPozycjeDoWydania.h"

using AppLog::vynValue;

namespace {

const QString kListaPozycji = QStringLiteral("ID_ZPRPZ_LST");
const QString kMagazyn = QStringLiteral("MGZ_ID");
constexpr int kPokryte = -238;
constexpr int kNiedobor = -1621;


// Whether the procedure's body is in the database; a WARN line when it is not.
bool procedura(const char *operacja)
{
    if (SaProcedury({IDX("SPI_P_ZPRPZ_WYDAJ_SUROWCE")}))
        return true;
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogDew] %1: brak procedury P_ZPRPZ_WYDAJ_SUROWCE w bazie - nic nie wydano")
                             .arg(QLatin1String(operacja)));
    return false;
}

// The keys as an IN condition on the column.
TvynConditions wsrod(const QString &kolumna, const QStringList &klucze)
{
    TvynConditions w;
    w.emplace(kolumna, TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u'\n'), QString(), false, false));
    return w;
}

// What the reservations and the free stock leave uncovered of the items' demand.
double niedobor(const QStringList &pozycje)
{
    TvynView *v = AppIF ? AppIF->Views.Val(IDX("MI_DPZRPR")) : nullptr;
    if (!v)
        return 0;
    const TvynConditions warunki = wsrod(QStringLiteral("FK_ZSR_ZPRPZ"), pozycje);
    QString suma;
    v->SelectFieldWhere(suma, QStringLiteral("COALESCE( SUM( ILOSC_BRAK ), 0 )"), v->MakeWhere(&warunki, QString()));
    suma = suma.trimmed().replace(u',', u'.');
    return suma.isEmpty() ? 0 : suma.toDouble();
}

// The employee chosen from the list of active ones; 0 when none.
int pracownik(QWidget *owner)
{
    constexpr int prc = IDX("MI_PRC");
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
               {QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")},
               {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PRACOWNIKA · ")}};
    const int wybrany = AppIF->fmLista(prc, true, prc, prc, &p, owner);
    return wybrany < 1 ? 0 : wybrany;
}

int wydaj(const QString &pozycje, const char *wystaw, int prc, int mgz)
{
    TAppMapa we{{QStringLiteral("PI_ZPRPZ_IDS"), pozycje},
                {QStringLiteral("PI_WYSTAW"), QLatin1String(wystaw)},
                {QStringLiteral("PI_PRC_ID"), QString::number(prc)},
                {QStringLiteral("PI_MGZ_ID"), QString::number(mgz)}};
    TAppMapa wy;
    return AppLog::SPExecute(IDX("SPI_P_ZPRPZ_WYDAJ_SUROWCE"), &we, &wy);
}

}   // namespace

int LogDew::WydajSurowce(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString lista = params ? vynValue(params, kListaPozycji) : QString();
    if (lista.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Brak wymaganego argumentu ID_ZPRPZ_LST!"));
        return -1;
    }
    const QStringList pozycje = vyn::views::KluczeCalkowite(lista);
    if (pozycje.isEmpty()) {
        vyn::views::BladListyKluczy(QStringLiteral("[LogDew] WydajSurowce"), kListaPozycji, lista);
        return -1;
    }
    if (!AppIF || !procedura("WydajSurowce"))
        return -1;
    const QString magazyn = vynValue(params, kMagazyn).trimmed();
    const int mgz = vyn::rtl::isSqlInteger(magazyn) ? magazyn.toInt() : 0;
    if (niedobor(pozycje) == 0.0)
        return Blad(kPokryte, QString(), vynKmn::kmnInformacja);
    const int prc = pracownik(owner);
    const QString klucze = pozycje.join(u',');
    const int wynik = wydaj(klucze, "0", prc, mgz);
    if (wynik == kNiedobor
        && AppIF->Kom(QStringLiteral("Brak wystarczającej ilości asortymentu. Czy wygenerować dokumenty z ilościami "
                                     "dostępnymi w magazynach? "),
                      vynKmn::kmnZapytanie, 0)
            == vynKmn::odpTak)
        return wydaj(klucze, "1", prc, mgz);
    return wynik;
}

int LogDew::WydajSurowceZpr(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    if (!AppIF || !procedura("WydajSurowceZpr"))
        return -1;
    const vyn::views::TPozycjeDoWydania pozycje =
        vyn::views::PozycjeZlecenDoWydania(params, owner, QStringLiteral("[LogDew] WydajSurowceZpr"));
    if (pozycje.wynik <= 0)
        return pozycje.wynik;
    TAppMapa p{{kListaPozycji, pozycje.pozycje.join(u',')},
               {kMagazyn, params ? vynValue(params, kMagazyn) : QString()}};
    TAppMapa wynik;
    return WydajSurowce(&p, owner, 0, &wynik);
}
