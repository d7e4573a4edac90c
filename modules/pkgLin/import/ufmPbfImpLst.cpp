// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPbfImpLst.h"

#include "EditItem.h"
#include "FilterCriteria.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLinPomoc.h"
#include "uLog.h"
#include "uLogPbfImp.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "uxfrLista.h"

#include <QBoxLayout>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// DodajKolumny repeats this name as a literal for the STATUS column; the two must match for the
// column to get this editor.
const QString kStatus = QStringLiteral("imPbfImpStatus");
constexpr int kObrazekBledu = 52;

// The matching status: its five values, an image for the four failures.
std::shared_ptr<w::EditItem> statusy()
{
    auto e = std::make_shared<w::EditItem>(kStatus, w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // Each entry is value, text and image index, with -1 for no image. The value 1 is the one
        // that matters elsewhere: BeforeShow hides it and sbAsortymentClick counts everything that
        // differs from it.
        p.choices = {{1, QStringLiteral("Dopasowano asortyment"), -1},
                     {-1, QStringLiteral("Nie dopasowano asortymentu"), kObrazekBledu},
                     {-2, QStringLiteral("Dopasowano więcej niż jeden asortyment"), kObrazekBledu},
                     {-3, QStringLiteral("Nie dopasowano jednostki asortymentu"), kObrazekBledu},
                     {-4, QStringLiteral("Zerowa ilość"), kObrazekBledu}};
    });
    return e;
}

QString uzytkownik()
{
    // Empty when there is no AppData; the count in sbAsortymentClick then turns it into 0.
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
}

QString logowanie()
{
    // The key is "ID" as in uzytkownik(), but in another map: this is the login's id, which is
    // matched against SESJA, while the user's id is matched against UZT_ID.
    return AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("ID")) : QString();
}

}   // namespace

TfmPbfImpLst::TfmPbfImpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj(), so the columns and the button exist by the time
    // AfterCreate and BeforeShow run, however the list was opened.
    zbuduj();
}

TfmPbfImpLst::TfmPbfImpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPbfImpLst::~TfmPbfImpLst() = default;

void TfmPbfImpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPbfImpLst"));
    cxgrMain->show();
    // The first text of each entry is the field name that ZnajdzKolumne looks up later; LP and
    // STATUS are relied on by the sorting, caption and filter code.
    DodajKolumny(*this,
                 {
                     {"LP", 50},
                     {"KOD", 120},
                     {"NAZWA", 200},
                     {"KOD_U_DOSTAWCY", 120},
                     {"KOD_KRESKOWY", 120},
                     {"ILOSC", 70, true, true, "cxerIlosc"},
                     {"CENA_ZAKUPU", 70, true, true, "cxerKwota"},
                     {"JM", 40},
                     {"DOSTAWCA", 100},
                     {"STATUS", 220, true, true, "imPbfImpStatus"},
                     {"KOD_NEW", 120},
                     {"NAZWA_NEW", 200},
                 });
    // The common repository is reachable only as const, so its items are gathered in a local one
    // to which this list's own status editor can be added.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(statusy());
    // Has to follow both the columns and the added status item, since it joins them by editor
    // name.
    w::applyRepository(*tvMain, repozytorium);
    const int lp = ZnajdzKolumne(QStringLiteral("LP"));
    // Ordering by line number keeps the lines in the sequence they were numbered at import.
    tvMain->setSortKeys({{lp, Qt::AscendingOrder}});
    tvMain->setGroupSummaries(
        {{QStringLiteral("tvMainLP"), w::SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()}});

    sbAsortyment = new QToolButton(paButtons);
    sbAsortyment->setObjectName(QStringLiteral("sbAsortyment"));
    sbAsortyment->setText(QStringLiteral("Asortyment"));
    sbAsortyment->setToolTip(QStringLiteral("Dopasuj asortyment ręcznie do wybranego rekordu"));
    sbAsortyment->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Position 0 puts the button ahead of the others. If the panel's layout is not a box layout,
    // the button remains a child of the panel without being placed by it.
    if (auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout()))
        uklad->insertWidget(0, sbAsortyment);
    connect(sbAsortyment, &QToolButton::clicked, this, &TfmPbfImpLst::sbAsortymentClick);
}

void TfmPbfImpLst::AfterCreate()
{
    // Added before the base's creation so that the restriction is already there when the base
    // works with rdMain. It narrows by login only, whereas the count in sbAsortymentClick also
    // narrows by user.
    rdMain->Conditions.insert(
        {QStringLiteral("SESJA"), TvynDbWhereConditions(vynSqlGlobal::woEqual, logowanie(), QString(), false, false)});
    TxfmLista::AfterCreate();
}

void TfmPbfImpLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    tvMain->setColumnCaption(ZnajdzKolumne(QStringLiteral("LP")), QStringLiteral("Lp"));
    // Without a STATUS column there is nothing for the filter item to refer to.
    if (ZnajdzKolumne(QStringLiteral("STATUS")) < 0)
        return;
    // This is a working copy: nothing changes in the grid until setFilter hands it back at the
    // end.
    w::FilterItemList filtr = tvMain->filter();
    // When the filter already starts with a nested group, the condition joins that group;
    // otherwise it goes to the top level. The reference points into the copy, so either way filtr
    // receives it.
    w::FilterItemList &grupa = !filtr.items.empty() && filtr.items.front().isList ? filtr.items.front().list : filtr;
    // A line with status -3 stays visible, while one with status 1 disappears. The rows are only
    // hidden, not excluded from the data.
    grupa.addCondition({QStringLiteral("tvMainSTATUS"), QStringLiteral("STATUS"), w::FilterOperator::NotEqual, 1,
                        QStringLiteral("Dopasowano asortyment")});
    tvMain->setFilter(filtr);
}

void TfmPbfImpLst::sbAsortymentClick()
{
    // Taken before the operation so that the final Refresh can be given the same line.
    const int id = BiezaceId();
    if (id < 1 || !LogicObject)
        return;
    TAppMapa we{{QStringLiteral("_FK_PBFIMP"), QString::number(id)}};
    // 0 (the user kept the earlier product) and negative results skip the move and go straight to
    // the refresh.
    if (LogicObject->Operacja(LogPbfImp::sDopasujAsortymentRecznie, &we, this, 0, nullptr) > 0) {
        TvynTable *tabela = lin::tabela("MI_PBFIMP");
        // Counted in the table rather than in the grid, whose filter the user can change. A
        // missing table gives -1, not 0, so an unknown count can never pass for "all matched".
        const int reszta = tabela ? tabela->RecordCount(QStringLiteral(" WHERE SESJA = %1 AND UZT_ID = %2 AND "
                                                                       "STATUS <> 1")
                                                            .arg(logowanie().toInt())
                                                            .arg(uzytkownik().toInt()))
                                  : -1;
        const int dew = parametr(QStringLiteral("_FK_DEW"), QStringLiteral("0")).toInt();
        // Two remaining lines, for example, mean only a refresh; the match that brings the count
        // to 0 starts the move. A list opened without "_FK_DEW" gets 0 here and never moves
        // anything.
        if (dew > 0 && reszta == 0) {
            TAppMapa przenies{{QStringLiteral("PI_UZT_ID"), uzytkownik()},
                              {QStringLiteral("PI_SESJA"), logowanie()},
                              {QStringLiteral("PI_FK_DEW"), QString::number(dew)}};
            // Only a result above 0 means the lines were carried over; otherwise the list stays
            // open and is refreshed.
            if (LogicObject->Operacja(LogPbfImp::sPrzeniesDoPrzychodyBufor, &przenies, nullptr, 0, nullptr) > 0) {
                lin::informacja("Dane zostały poprawnie zaimportowane.");
                if (auto *okno = qobject_cast<TxfrLista *>(window())) {
                    // The return that follows keeps Refresh from running on a list whose window
                    // has just been closed.
                    okno->Zamknij(1);
                    return;
                }
            }
        }
    }
    // Reached after every outcome except a closed window, including a cancelled or failed match.
    Refresh(id);
}
