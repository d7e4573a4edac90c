// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmBnrLst.h"

#include "EditItem.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridCardView.h"
#include "GridControl.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogZlc.h"
#include "uZlcWarunki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"

#include <QBoxLayout>
#include <QModelIndex>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// The picture rows of a card: name, caption, stretched thumbnail or pop-up, height in lines.
struct Obraz
{
    const char *nazwa;
    const char *etykieta;
    // Drives three settings at once: true stretches the picture, switches the pop-up off and hides
    // the row's caption; false does the reverse.
    bool miniatura;
    int linie;
};
// Both rows are bound to the same field, DANE, in zbuduj, so one stored picture appears twice on a
// card. The names must differ, as they name both the row and its editor.
constexpr Obraz kObrazy[] = {
    {"cvCardDANE", "Miniatura", true, 4},
    {"cvCardDANE2", "Obraz", false, 1},
};

// The readers by FORMAT code 1 to 5.
constexpr const char *kCzytniki[] = {"bmp", "ico", "wmf", "png", "jpeg"};

// Builds the read-only image editor of one card row. The lambda holds a reference to the entry,
// which stays valid because kObrazy has static storage.
w::EditItemPtr obraz(const Obraz &o)
{
    auto item = std::make_shared<w::EditItem>(QLatin1String(o.nazwa), w::EditKind::Image);
    item->changeProperties([&o](w::EditProperties &p) {
        p.readOnly = true;
        p.stretch = o.miniatura;
        p.popup = !o.miniatura;
    });
    // The callback is a static method, so the editor item keeps no pointer to the form.
    item->onPictureFormat = &TfmBnrLst::cvCardDANEPropertiesGetGraphicClass;
    return item;
}

}   // namespace

TfmBnrLst::TfmBnrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmBnrLst::TfmBnrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmBnrLst::~TfmBnrLst() = default;

// Turns the inherited grid from a table into picture cards, then adapts the buttons. It is shared
// by both constructors and runs before AfterCreate adds the filters.
void TfmBnrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmBnrLst"));
    // The rows live in the binaries database: the list reads them in a transaction there.
    if (AppDM && AppDM->AppDbBin && iqMain)
        iqMain->setTransaction(vyn::fb::FbTransaction(*AppDM->AppDbBin, vyn::fb::FbTransactionMode::ReadOnly));
    cxgrMain->show();
    cxgrMain->setLevelVisible(cxgrMain->levelIndex(QStringLiteral("lvMain")), false);
    // The level is looked up by name, and the same index is used both to show it and to make it
    // active, while the table level lvMain is hidden just before.
    const int karty = cxgrMain->levelIndex(QStringLiteral("lvCard"));
    cxgrMain->setLevelVisible(karty, true);
    cxgrMain->setActiveLevel(karty);
    // The rows and the card width are set between beginUpdate and endUpdate, which have to stay
    // paired.
    cvCard->beginUpdate();
    for (const Obraz &o : kObrazy) {
        w::GridCardRow r;
        r.name = QLatin1String(o.nazwa);
        r.field = QStringLiteral("DANE");
        r.caption = QLatin1String(o.etykieta);
        r.captionVisible = !o.miniatura;
        r.lines = o.linie;
        r.item = obraz(o);
        cvCard->addRow(r);
    }
    // FORMAT is a card row of its own but an invisible one: its value matters for choosing the
    // picture reader, not for display.
    w::GridCardRow format;
    format.name = QStringLiteral("cvCardFORMAT");
    format.field = QStringLiteral("FORMAT");
    format.caption = QStringLiteral("FORMAT");
    format.visible = false;
    cvCard->addRow(format);
    cvCard->setCardWidth(150);
    cvCard->endUpdate();

    sbEdytuj->hide();
    sbKlonuj->hide();
    auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout());
    sbZapisz = vyn::views::przycisk(paButtons, uklad, {"sbZapisz", "Zapisz", "Zapisz zdjęcie", true});
    // The save button runs sbKlonujClick, which in this list writes the picture to a file and
    // clones nothing; the inherited clone button is hidden above.
    connect(sbZapisz, &QToolButton::clicked, this, [this] { sbKlonujClick(); });
}

// Completes the parameters and filters before the base AfterCreate runs. try_emplace keeps a title
// the caller has already given.
void TfmBnrLst::AfterCreate()
{
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · ZDJĘCIA · "));
    // An empty MI adds no condition on the owner, and m_mi then becomes 0, since toInt gives 0 for
    // text that is not a number.
    const QString mi = AppLog::vynValue(Params, QStringLiteral("MI"));
    if (!mi.isEmpty())
        zlc::Warunek(rdMain->Conditions, QStringLiteral("MI"), vynSqlGlobal::woEqual, mi);
    m_mi = mi.toInt();
    zlc::Warunek(rdMain->Conditions, QStringLiteral("ZDJECIE_ASORTYMENTU"), vynSqlGlobal::woEqual, QStringLiteral("1"));
    TxfmListaZalezna::AfterCreate();
}

// Adds a photo through the logic object, first filling in the keys that tie it to this list's
// owner and master record. Returns 0 when there is no logic object. A map passed by the caller is
// extended in place; with none, a local map serves for the call.
int TfmBnrLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    const std::pair<const char *, QString> klucze[] = {
        {"ZDJECIE_ASORTYMENTU", QStringLiteral("1")},
        {"MI", QString::number(m_mi)},
        {"ID_REKORDU", MasterValue()},
        {"_JPEG_FILTER", QStringLiteral("1")},
        {"_NO_EDIT_FORM", QStringLiteral("1")},
    };
    // try_emplace fills only the missing keys, so the caller's values win: if params already holds
    // ID_REKORDU = 15, it stays 15 even when MasterValue() gives 12.
    for (const auto &[klucz, wartosc] : klucze)
        p->try_emplace(QLatin1String(klucz), wartosc);
    return LogicObject->Dodaj(p, values, this);
}

// Hands the current row's ID to the logic object's save operation. Without a logic object or any
// rows it does nothing, so BiezaceId is not asked for on an empty list.
void TfmBnrLst::sbKlonujClick()
{
    if (!LogicObject || !SaRekordy())
        return;
    TAppMapa p{{QStringLiteral("_JPEG_FILTER"), QStringLiteral("1")}};
    LogicObject->Operacja(LogZlc::opZapiszBinJako, &p, this, BiezaceId(), nullptr);
}

// Finds the FORMAT value in the same row as the picture and translates it to a reader name. An
// empty result means that no reader is named; it is returned for an invalid index, a model without
// a FORMAT column and a code out of range.
QByteArray TfmBnrLst::cvCardDANEPropertiesGetGraphicClass(const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    if (!model)
        return QByteArray();
    // The column is found by its header text, ignoring case, so the method does not depend on the
    // column order.
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString().compare(u"FORMAT", Qt::CaseInsensitive) == 0) {
            const int format = index.sibling(index.row(), c).data(Qt::EditRole).toInt();
            // Codes start at 1 and the array at 0: FORMAT 4 reads kCzytniki[3], "png". The range
            // check must come before the array access; 0, 6 or a null value, which toInt turns
            // into 0, gives an empty name.
            return format >= 1 && format <= 5 ? QByteArray(kCzytniki[format - 1]) : QByteArray();
        }
    return QByteArray();
}
