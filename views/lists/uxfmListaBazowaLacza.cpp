// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: link cells (web and e-mail addresses, files) and their hand cursor.
#include "uxfmListaBazowa.h"

#include "EditItem.h"
#include "FilterSql.h"
#include "GridTableView.h"
#include "Shell.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

namespace {

// Makes grid cells act as links. The repository item of a column decides the kind of link, and
// both the click and the mouse movement ask the same classification. Web addresses and files go
// through one gate that opens what passes the link check and logs the rest, while an e-mail
// address starts a new message through a logic object.
void otworz(const QString &cel)
{
    if (vyn::rtl::isSafeLink(cel))
        vyn::rtl::openDocument(cel);
    else if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("TxfmListaBazowa: odrzucono łącze \"") + cel + u'"');
}

}   // namespace

// Two item names are matched directly; another item counts as a file link if the repository holds
// it as a hyperlink editor. A null view, a column out of range or a column without an item gives
// Brak.
TxfmListaBazowa::RodzajLacza TxfmListaBazowa::rodzajLacza(const vyn::widgets::GridTableView *view, int column)
{
    const QString element =
        view && column >= 0 && column < view->columnCount() ? view->column(column).repositoryItem : QString();
    if (element.isEmpty())
        return RodzajLacza::Brak;
    if (element == u"erAdresWww")
        return RodzajLacza::Www;
    if (element == u"erAdresEmail")
        return RodzajLacza::Email;
    const vyn::widgets::EditItem *e = TAppRepozytoria::cxerMain().get(element);
    return e && e->kind() == vyn::widgets::EditKind::HyperLink ? RodzajLacza::Plik : RodzajLacza::Brak;
}

bool TxfmListaBazowa::tvMainCellClick(vyn::widgets::GridTableView *view, int row, int column)
{
    const RodzajLacza rodzaj = rodzajLacza(view, column);
    // A null view yields Brak, so the left test also guards the call on view.
    if (rodzaj == RodzajLacza::Brak || !view->isDataRow(row))
        return false;
    const QString tekst = view->value(row, column).toString().trimmed();
    if (tekst.isEmpty())
        return false;
    switch (rodzaj) {
    case RodzajLacza::Www:
        otworz(tekst.startsWith(QStringLiteral("http://")) || tekst.startsWith(QStringLiteral("https://"))
                   ? tekst
                   : QStringLiteral("http://") + tekst);
        break;
    case RodzajLacza::Email: {
        // Drops the seven characters of "mailto:", so both stored forms give the same recipient.
        const QString adres = tekst.startsWith(QStringLiteral("mailto:")) ? tekst.mid(7) : tekst;
        TAppMapa wartosci{{QStringLiteral("_ODBIORCY"), vyn::widgets::commaText({QString(), adres})}};
        TAppMapa parametry;
        if (TLog *poczta = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_EML"))))
            poczta->Dodaj(&parametry, &wartosci, this);
        break;
    }
    case RodzajLacza::Plik:
    // Brak cannot arrive here, as it returned above.
    case RodzajLacza::Brak: otworz(tekst); break;
    }
    return true;
}

void TxfmListaBazowa::tvMainMouseMove(vyn::widgets::GridTableView *view, const QPoint &pos)
{
    const vyn::widgets::GridHitInfo hit = view->hitTest(pos);
    const RodzajLacza rodzaj =
        hit.area == vyn::widgets::GridHitArea::Cell ? rodzajLacza(view, hit.column) : RodzajLacza::Brak;
    QWidget *obszar = view->tableWidget();
    // File links get no hand cursor, although a click opens them.
    if ((rodzaj == RodzajLacza::Www || rodzaj == RodzajLacza::Email) && view->isDataRow(hit.row))
        obszar->setCursor(Qt::PointingHandCursor);
    else
        obszar->unsetCursor();
}
