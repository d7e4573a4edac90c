// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDmpLst.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"
#include "uxfrEdycja.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Lets the user add positions to a lending document by typing or scanning a code. Both
// constructors run zbuduj, which places the code field in the filter panel and watches it through
// the event filter. From there key presses go to edKodKeyDown and focus changes to
// edKodFocusChanged. An Enter resolves the text to a key through obiekt, hands the key to
// DodajRekord and refreshes the grid on the new row.
constexpr TKolumnaListy kKolumnyDmpLst[] = {
    {"MSZ_KOD", 150}, {"MSZ_NAZWA", 250}, {"DATA_ZWROTU_PLAN", 120}, {"UWAGI", 300}};

const QString kBrakObiektu = QStringLiteral("Nie odnaleziono urządzenia o podanym kodzie!");

}   // namespace

const TOpisListy kOpisDmpLst = {"fmDmpLst", kKolumnyDmpLst, pbKlonuj};

TfmDmpLst::TfmDmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaOpisana(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDmpLst::TfmDmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaOpisana(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDmpLst::zbuduj()
{
    laFilter->setText(QStringLiteral("Kod obiektu"));
    auto *kod = new QWidget(paFilters);
    kod->setObjectName(QStringLiteral("paKod"));
    auto *uklad = new QVBoxLayout(kod);
    uklad->setContentsMargins(0, 0, 0, 0);
    edKod = new QLineEdit(kod);
    edKod->setObjectName(QStringLiteral("edKod"));
    edKod->setToolTip(QStringLiteral("Wprowadź kod lub kod kreskowy urządzenia"));
    edKod->setPlaceholderText(edKod->toolTip());
    laInfo = new QLabel(QStringLiteral("   "), kod);
    laInfo->setObjectName(QStringLiteral("laInfo"));
    uklad->addWidget(edKod);
    uklad->addWidget(laInfo);
    auto *filtry = static_cast<QBoxLayout *>(paFilters->layout());
    // The field goes directly behind the label: with laFilter at index 2 it is inserted at 3. The
    // cast is unchecked, so the panel's layout has to be a QBoxLayout.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, kod, 1);
    edKod->installEventFilter(this);
}

void TfmDmpLst::BeforeShow()
{
    // isHidden reports an explicit hide. isVisible would still be false here, because the window
    // is not on screen yet.
    if (!sbDodaj->isHidden()
        && AppLog::vynValue(Params, QStringLiteral("DODAWANIE_KODY_KRESKOWE")) == QLatin1String("1"))
        paFilters->show();
    TfmMchListaOpisana::BeforeShow();
}

bool TfmDmpLst::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == edKod) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int klawisz = static_cast<QKeyEvent *>(event)->key();
            edKodKeyDown(klawisz);
            // The Enter of a scan ends here: it never reaches the surrounding form, whose default
            // button may be back while the position form opened by the scan closes.
            if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)
                return true;
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: edKodFocusChanged(); break;
        default: break;
        }
    }
    return TfmMchListaOpisana::eventFilter(obiekt, event);
}

int TfmDmpLst::obiekt(const QString &kolumna, const QString &kod)
{
    TvynTable *obiekty = mch::Tabela(IDX("MI_MSZ"));
    if (!obiekty)
        return 0;
    const TvynRecord warunek{{kolumna, kod}};
    TvynRecord wiersz;
    // A result below 1 stands for no row as well as a failed query, and the caller sees 0 for
    // both.
    if (obiekty->SelectRecordWhere(&wiersz, obiekty->MakeWhere(&warunek, QString()), true) < 1)
        return 0;
    return AppLog::vynIntValue(&wiersz, QStringLiteral("ID"), 0);
}

void TfmDmpLst::edKodKeyDown(int key)
{
    // Any key clears the message, so a "not found" text disappears as soon as the next code is
    // begun.
    laInfo->clear();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString kod = edKod->text().trimmed();
    if (kod.isEmpty())
        return;
    // The order matters when a text is the barcode of one object and the code of another: the
    // barcode match wins.
    int id = obiekt(QStringLiteral("KOD_KRESKOWY"), kod);
    if (id < 1)
        id = obiekt(QStringLiteral("KOD"), kod);
    if (id < 1) {
        laInfo->setText(kBrakObiektu);
    } else {
        laInfo->clear();
        TAppMapa wartosci{{QStringLiteral("FK_DMP_MSZ"), QString::number(id)}};
        TAppMapa parametry;
        const int pozycja = DodajRekord(&wartosci, &parametry);
        if (pozycja > 0)
            Refresh(pozycja);
    }
    // The text stays selected after a hit and after a miss, so the next scan overwrites it instead
    // of being appended.
    edKod->selectAll();
}

void TfmDmpLst::edKodFocusChanged()
{
    // Qt moves the focus before it sends either focus event, so hasFocus already gives the new
    // state. Outside an edit form the cast yields null and no button is touched.
    if (auto *forma = qobject_cast<TxfrEdycja *>(window()))
        forma->btZatwierdz->setDefault(!edKod->hasFocus());
    laInfo->clear();
}

#include "moc_ufmDmpLst.cpp"
