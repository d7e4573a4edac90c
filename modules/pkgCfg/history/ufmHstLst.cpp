// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmHstLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCfgListy.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "Convert.h"
#include "uvynView.h"
#include "uxfmKolumny.h"
#include "uvynDbTech.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// Builds the change history's grid and narrows it by register, record and year. Both constructors
// lay out the columns and the year combo through zbuduj. AfterCreate then turns _MI and _ID into
// conditions and, when no record is given, fills the combo with the years found in the database.
// DodajWarunki adds the chosen year's range to the filter conditions. Whether paFilters is hidden
// is the state the two share: AfterCreate hides it for a single record, and DodajWarunki then adds
// no year.
const char *const kStatusZmiany = "imHstStatus";

// The texts of the kinds of change, by their codes.
const char *const kRodzaje[] = {"Dodanie",
                                "Edycja",
                                "Usunięcie",
                                "Zatwierdzenie",
                                "Brudnopis",
                                "Wyjazd",
                                "Powrót",
                                "Załadunek",
                                "Fiskalizacja",
                                "Cofnięcie fiskalizacji",
                                "Weryfikacja",
                                "Aktualizacja stawek i norm prod.",
                                "Aktualizacja ceny/stawki vat",
                                "Wycofanie z produkcji"};

// A kind's code is its position in kRodzaje: "Dodanie" is 0, "Edycja" 1, "Wycofanie z produkcji"
// 13. Inserting or reordering a text would relabel rows already stored, so a new kind belongs at
// the end.
vyn::widgets::EditItemPtr rodzajeZmian()
{
    auto e = cfg::ComboListy(kStatusZmiany, {});
    e->changeProperties([](vyn::widgets::EditProperties &p) {
        int kod = 0;
        for (const char *tekst : kRodzaje)
            p.choices.push_back({kod++, QString::fromUtf8(tekst), -1});
    });
    return e;
}

// `do_` is needed only by operators with two bounds, such as woBetween; woEqual leaves it empty.
TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, const QString &od, const QString &do_ = {})
{
    return TvynDbWhereConditions(op, od, do_, false, false);
}

// Text that is not a whole number, the empty one included, gives -1, so that 0 stays a usable
// value: "0" gives 0, "12a" gives -1.
int parametrCalkowity(TAppMapa *params, const char *klucz)
{
    bool ok = false;
    const int n = AppLog::vynValue(params, QLatin1String(klucz)).trimmed().toInt(&ok);
    return ok ? n : -1;
}

}   // namespace

TfmHstLst::TfmHstLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmHstLst::TfmHstLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmHstLst::~TfmHstLst() = default;

void TfmHstLst::zbuduj()
{
    setObjectName(QStringLiteral("fmHstLst"));
    cxgrMain->show();
    // STATUS_ZMIANY finds its texts through the name kStatusZmiany, which the combo made by
    // rodzajeZmian also carries; the two must stay the same.
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"DATA", 80},
                  {"GODZINA", 60},
                  {"KOD_REKORDU", 100},
                  {"STATUS_ZMIANY", 150, true, true, kStatusZmiany},
                  {"UZT_KOD", 100},
                  {"UZT_NAZWA", 150},
                  {"ZMIANY", 200},
                  {"OPIS", 200, false},
                  {"KSJ_KOD", 80, false},
                  {"KSJ_NAZWA", 100, false},
                  {"KMP_KOD", 100, false},
                  {"KMP_NAZWA", 150, false},
                  {"MI", 40, false, false},
                  {"ID_REKORDU", 40, false, false},
                  {"FK_LGW", 40, false, false}});
    cfg::RepozytoriumListy(*tvMain, {rodzajeZmian()});
    StopkaListy(*tvMain, "KOD_REKORDU");
    WidokLiczby = QStringLiteral("V_HISTORIA_LICZBA");   // the footer's count without the login's joins
    // GODZINA is the second key, so that changes of one day stand in the order they were made. The
    // columns must exist before ZnajdzKolumne looks for them.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA")), Qt::AscendingOrder},
                         {ZnajdzKolumne(QStringLiteral("GODZINA")), Qt::AscendingOrder}});
    laFilter->setText(QStringLiteral("Rok"));
    cbRok = new QComboBox(paFilters);
    cbRok->setObjectName(QStringLiteral("cbRok"));
    // Only the years offered: the combo takes no typed text.
    cbRok->setEditable(false);
    // The cast is unchecked: paFilters must carry a QHBoxLayout. The combo goes directly after its
    // label; were the label not in the layout, indexOf would give -1 and the combo would come
    // first.
    auto *uklad = static_cast<QHBoxLayout *>(paFilters->layout());
    uklad->insertWidget(uklad->indexOf(laFilter) + 1, cbRok);
    paFilters->show();
    // A choice in the drop-down or by the keys: the list follows it once.
    connect(cbRok, &QComboBox::currentIndexChanged, this, [this] { Refresh(0); });
}

// The distinct years of the history, ascending: from the first change, each next year starts at the
// first change on or after 1 January following the year found, so that the index on HISTORIA.DATA
// serves each step and no row of the history is read beyond one per year.
QList<int> TfmHstLst::lataHistorii()
{
    // With changes in 2021 and 2023 only, the seed is the first change of 2021; the next step
    // searches from January 2022 and finds 2023; the one after searches from January 2024 and
    // yields NULL, on which the recursion stops. The outer WHERE drops that NULL. An empty history
    // gives a NULL seed and so no years.
    static const QString kLata =
        QStringLiteral("WITH RECURSIVE LATA (CHWILA) AS ("
                       " SELECT MIN(DATA) FROM HISTORIA"
                       " UNION ALL"
                       " SELECT (SELECT MIN(H.DATA) FROM HISTORIA H WHERE H.DATA >="
                       "  DATEADD(1 YEAR TO CAST(EXTRACT(YEAR FROM L.CHWILA) || '-01-01' AS TIMESTAMP)))"
                       " FROM LATA L WHERE L.CHWILA IS NOT NULL)"
                       " SELECT LIST(EXTRACT(YEAR FROM CHWILA), ',') FROM LATA WHERE CHWILA IS NOT NULL");
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_HST")) : nullptr;
    QString tekst;
    // A register that is not there, no database object and a failed query all end in an empty
    // list, which wczytajLata shows as a disabled combo.
    if (!widok || !widok->getDbT() || widok->getDbT()->SelField(kLata, tekst, false) < 0)
        return {};
    QList<int> lata;
    for (const QString &rok : tekst.split(u',', Qt::SkipEmptyParts))
        lata << rok.trimmed().toInt();
    // LIST promises no order, while wczytajLata takes the last year for the newest.
    std::sort(lata.begin(), lata.end());
    return lata;
}

void TfmHstLst::wczytajLata()
{
    // The first item added to an empty combo becomes current and would fire Refresh(0), as would
    // the choice of the newest year below. The blocker keeps both silent, since AfterCreate has
    // not finished preparing the list yet.
    const QSignalBlocker cisza(cbRok);
    for (const int rok : lataHistorii())
        cbRok->addItem(QString::number(rok));
    if (cbRok->count() > 0)
        cbRok->setCurrentIndex(cbRok->count() - 1);
    else
        cbRok->setEnabled(false);
}

void TfmHstLst::AfterCreate()
{
    if (Params) {
        // try_emplace leaves a title or an editing flag already given by the caller as it is.
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · HISTORIA · "));
        Params->try_emplace(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    }
    using vynSqlGlobal::woEqual;
    // 0 counts as a register number; only a negative or unreadable _MI leaves the list open to all
    // registers.
    if (const int mi = parametrCalkowity(Params, "_MI"); mi >= 0)
        rdMain->Conditions.insert({QStringLiteral("MI"), warunek(woEqual, QString::number(mi))});
    if (const int id = parametrCalkowity(Params, "_ID"); id < 1) {
        wczytajLata();
    } else {
        rdMain->Conditions.insert({QStringLiteral("ID_REKORDU"), warunek(woEqual, QString::number(id))});
        // Hiding the panel also tells DodajWarunki to leave the year out.
        paFilters->hide();
    }
    TxfmLista::AfterCreate();
}

void TfmHstLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // isHidden is true only after an explicit hide. Asking for !isVisible instead would also hold
    // while the window itself is not shown yet, and the year would be lost from a load made at
    // that time.
    if (paFilters->isHidden() || cbRok->count() == 0)
        return;
    // The combo's texts are bare year numbers, so the text converts straight back: "2023" gives
    // the bounds 1 January and 31 December of 2023.
    const int rok = cbRok->currentText().toInt();
    rdMain->FilterConditions.insert({QStringLiteral("DATA"),
                                     warunek(vynSqlGlobal::woBetween, vyn::rtl::DateToStr(QDate(rok, 1, 1)),
                                             vyn::rtl::DateToStr(QDate(rok, 12, 31)))});
}
