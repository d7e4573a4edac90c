// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: colour marks and labels of the selected records, and the record history.
#include "uxfmListaBazowa.h"

#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uvynDbEngine.h"
#include "uvynTable.h"

#include <QAction>
#include <QColor>
#include <QColorDialog>
#include <QCursor>
#include <QMenu>

namespace {

// The stored colour number: 0x00BBGGRR.
int numerKoloru(const QColor &kolor)
{
    // Red lands in the low byte: pure red (255, 0, 0) gives 255 and pure blue (0, 0, 255) gives
    // 16711680.
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}

}   // namespace

// Gives the ids a mark is applied to, separated by commas. MultiId leaves them in the map; if it
// counts none, the current record is tried, and an empty string tells the callers to stop.
QString TxfmListaBazowa::IdZaznaczonychRekordow()
{
    TAppMapa mapa;
    if (MultiId(&mapa) < 1) {
        const int id = BiezaceId();
        return id > 0 ? QString::number(id) : QString();
    }
    return AppLog::vynValue(&mapa, QStringLiteral("_@PK_LIST"));
}

// One UPDATE of the logic object's table over the selected ids, then the current record re-read.
int TxfmListaBazowa::ZmienZaznaczone(const QString &ids, const QString &field, const QString &value)
{
    TvynTable *tabela = LogicObject ? LogicObject->Tabela() : nullptr;
    // Without a logic object or its table the result is 0, and the list is not refreshed either.
    if (!tabela)
        return 0;
    TvynConditions warunki;
    QString lista = ids;
    // The list condition is given one value per line, so "4,7" becomes 4 and 7 on two lines.
    lista.replace(u',', u'\n');
    warunki.insert(
        {tabela->getPrimaryKey(), TvynDbWhereConditions(vynSqlGlobal::woIn, lista, QString(), false, false)});
    TvynRecord wartosci{{field, value}};
    QString pole;
    const int wynik = tabela->UpdateWhere(&wartosci, pole, tabela->MakeWhere(&warunki, QString()), true);
    RefreshRecord(0, nullptr);
    return wynik;
}

void TxfmListaBazowa::sbZmienKolorClick()
{
    const QString ids = IdZaznaczonychRekordow();
    if (ids.isEmpty())
        return;
    const QColor kolor = WybierzKolor ? WybierzKolor() : QColorDialog::getColor(Qt::white, this, QString());
    // A cancelled colour dialog returns an invalid colour, which leaves the records untouched.
    if (!kolor.isValid())
        return;
    ZmienZaznaczone(ids, QStringLiteral("VYN_KOLOR"), QString::number(numerKoloru(kolor)));
}

// Fills the menu with the labels whose MI equals this list's MainIndex. A negative result of the
// fill is reported as no labels defined, and neither the removal entry nor the handlers are added.
void TxfmListaBazowa::pmEtykietyPopup()
{
    TvynConditions warunki;
    warunki.insert({QStringLiteral("MI"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(MainIndex), QString(), false, false)});
    TvynView *etykiety = AppIF->Views.Val(AppIF->IConst(QStringLiteral("MI_ETK")));
    if (TAppPainter::FillPopupMenu(pmEtykiety, etykiety, QStringLiteral("VYN_ETYKIETA"), QStringLiteral("VYN_ETYKIETA"),
                                   &warunki, true)
        < 0) {
        AppIF->Kom(QStringLiteral("Nie zdefiniowano żadnej etykiety."), vynKmn::kmnInformacja);
        return;
    }
    // The -1 is what miEtykietaClick turns into the null value. The entry has to be added before
    // the loop, or it would get no handler.
    pmEtykiety->addAction(QStringLiteral("Usuń"))->setData(-1);
    for (QAction *a : pmEtykiety->actions())
        connect(a, &QAction::triggered, this, [this, a] { miEtykietaClick(a->data().toInt()); });
}

// Zero still counts as a label number; a tag below zero clears the label of the selected records.
void TxfmListaBazowa::miEtykietaClick(int tag)
{
    const QString ids = IdZaznaczonychRekordow();
    if (ids.isEmpty())
        return;
    // The engine's null value, which the table layer writes as NULL.
    const QString wartosc = tag >= 0 ? QString::number(tag) : (AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString());
    ZmienZaznaczone(ids, QStringLiteral("FK_ETK"), wartosc);
}

void TxfmListaBazowa::PrzypiszEtykiete()
{
    pmEtykietyPopup();
    // The fill above may have ended with no labels, so an empty menu is not popped up.
    if (!pmEtykiety->isEmpty())
        pmEtykiety->popup(QCursor::pos());
}

void TxfmListaBazowa::HistoriaRekordu()
{
    const int id = BiezaceId();
    // A list with no logic object or no current record ignores the request.
    if (LogicObject && id > 0)
        LogicObject->PokazHistorieRekordu(id, this);
}
