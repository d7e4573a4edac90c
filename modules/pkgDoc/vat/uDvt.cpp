// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDvt.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

// ---- logic -------------------------------------------------------------------------------------

LogDvt::LogDvt() : TLogPozycjiDokumentu(IDX("MI_DVT"))
{}

QString LogDvt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DVT_ID"));
}

// ---- list --------------------------------------------------------------------------------------

TfmDvtLst::TfmDvtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj, so the list has its columns and hidden buttons before
    // AfterCreate or BeforeShow looks for them, whichever way it was made.
    zbuduj();
}

TfmDvtLst::TfmDvtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// The order matters: the columns come first, because the sort key, the footer and the repository
// editors all work on columns that must already be in tvMain.
void TfmDvtLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDvtLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"SVT_KOD", 100},
                  {"WARTOSC_NETTO", 80, true, true, "cxerKwota"},
                  {"WARTOSC_VAT", 80, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO", 80, true, true, "cxerKwota"},
                  {"WARTOSC_NETTO_WALUTA", 80, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_WALUTA", 80, true, true, "cxerKwota"}});
    // The sort key is a column index looked up by field name, so adding or reordering columns
    // above does not change which field sorts the list.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("SVT_KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "SVT_KOD", {}, {false, true});
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
}

// Title, document key and row conditions are all set before the base AfterCreate runs, so it finds
// them in place.
void TfmDvtLst::AfterCreate()
{
    // A title given by the caller wins, even an empty one, since only the key's absence is tested.
    // Without a Params map no title is set here.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · KOREKTA KWOT PODATKU VAT · "));
    const QString dokument = ustawKluczParametru(QStringLiteral("FK_DEW"));
    // Adds one equality condition to rdMain. The lambda does not test rdMain itself, so it may be
    // called only inside the check below.
    const auto warunek = [this](const char *pole, const QString &wartosc) {
        rdMain->Conditions.insert(
            {QLatin1String(pole), TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
    };
    // With FK_DEW "57" the rows must meet both FK_DEW = 57 and DOKUMENT = 1; with an empty key
    // only DOKUMENT = 1 is left. The second condition does not depend on the first.
    if (rdMain) {
        if (!dokument.isEmpty())
            warunek("FK_DEW", dokument);
        warunek("DOKUMENT", QStringLiteral("1"));
    }
    TxfmLista::AfterCreate();
    // Hidden a second time, after the base AfterCreate, so that the three buttons end up hidden
    // whatever the base did to their visibility.
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
}

// Decides on the currency columns in two lookups: the document's key gives its currency (FK_WLT),
// and the currency's key gives its PODSTAWOWA flag. Without a document the rows may belong to
// several currencies, so the columns are left as they are.
void TfmDvtLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    const QString dokument = parametr(QStringLiteral("FK_DEW"));
    if (dokument.isEmpty() || !AppIF)
        return;
    // Both values start as "0", so a table that is not registered leaves its default standing. If
    // MI_WLT is absent, podstawowa stays "0" and the currency columns remain.
    QString waluta = QStringLiteral("0");
    if (TvynTable *dokumenty = AppIF->Tables.Val(IDX("MI_DEW")))
        dokumenty->SelectFieldPk(waluta, QStringLiteral("FK_WLT"), dokument);
    QString podstawowa = QStringLiteral("0");
    if (TvynTable *waluty = AppIF->Tables.Val(IDX("MI_WLT")))
        waluty->SelectFieldPk(podstawowa, QStringLiteral("PODSTAWOWA"), waluta);
    if (podstawowa == QLatin1String("1"))
        for (const char *k : {"WARTOSC_NETTO_WALUTA", "WARTOSC_BRUTTO_WALUTA"})
            HideColumn(QLatin1String(k));
}

// ---- edit form ---------------------------------------------------------------------------------

TfrDvtEdc::TfrDvtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    using vyn::views::Pozycja;
    // The label is made without a parent; it gets one, and with it an owner, when kwota puts it
    // into the layout of a row.
    const auto napis = [](const char *nazwa, const QString &tekst) {
        auto *l = new QLabel(tekst);
        l->setObjectName(QLatin1String(nazwa));
        return l;
    };
    // A captioned amount with its currency label after it, in a row of its own.
    const auto kwota = [&](w::LayoutGroup *grupa, const char *nazwa, const char *etykieta, QLabel *waluta) {
        w::CalcEdit *e = Kalkulator(QLatin1String(nazwa), "cxerFrKwota");
        // The editor and its label as one control, so that the captions of the group align.
        auto *wiersz = new QWidget;
        auto *uklad = new QHBoxLayout(wiersz);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(e, 1);
        uklad->addWidget(waluta);
        // mid(2) drops the "me" prefix to name the layout item: "meWartosc_Netto" becomes
        // "Wartosc_Netto". A control name passed to kwota therefore needs a two-letter prefix.
        Pozycja(grupa, QLatin1String(nazwa).mid(2), QString::fromUtf8(etykieta), wiersz);
        return e;
    };
    edFk_Svt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Svt"), w::EditKind::ButtonEdit);
    // Three settings together keep the rate display-only: disabled, read-only, and out of the Tab
    // order and mouse focus.
    edFk_Svt->setEnabled(false);
    edFk_Svt->setReadOnly(true);
    edFk_Svt->setFocusPolicy(Qt::NoFocus);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Svt"), QStringLiteral("Stawka VAT"), edFk_Svt);
    const QString pln = QStringLiteral("PLN");
    meWartosc_Netto = kwota(lcgMainControls, "meWartosc_Netto", "Wartość netto", napis("laPln1", pln));
    meWartosc_Vat = kwota(lcgMainControls, "meWartosc_Vat", "Kwota VAT", napis("laPln2", pln));
    meWartosc_Brutto = kwota(lcgMainControls, "meWartosc_Brutto", "Wartość brutto", napis("laPln3", pln));
    // The separator and the two groups below are kept in members because AfterCreate hides them
    // together when the document is in PLN.
    lcsMainSeparatorItem1 = new QFrame;
    lcsMainSeparatorItem1->setObjectName(QStringLiteral("lcsMainSeparatorItem1"));
    lcsMainSeparatorItem1->setFrameShape(QFrame::HLine);
    lcgMainControls->addItem(lcsMainSeparatorItem1);
    lcgMainGroup4 = new w::LayoutGroup(QStringLiteral("lcgMainGroup4"), w::LayoutGroup::Vertical);
    lcgMainControls->addItem(lcgMainGroup4);
    // "PLN" is only the starting text of the two currency labels; AfterCreate replaces it with the
    // document's own code when that differs.
    lclWlt_Kod1 = napis("lclWlt_Kod1", pln);
    meWartosc_Netto_Waluta = kwota(lcgMainGroup4, "meWartosc_Netto_Waluta", "Wartość netto", lclWlt_Kod1);
    lcgMainGroup5 = new w::LayoutGroup(QStringLiteral("lcgMainGroup5"), w::LayoutGroup::Vertical);
    lcgMainControls->addItem(lcgMainGroup5);
    lclWlt_Kod2 = napis("lclWlt_Kod2", pln);
    meWartosc_Brutto_Waluta = kwota(lcgMainGroup5, "meWartosc_Brutto_Waluta", "Wartość brutto", lclWlt_Kod2);
    // An invisible control that carries the row's document key. PrzypiszKontrolki binds it to
    // FK_DEW, and AfterCreate reads it to find the document's currency.
    laFk_Dew = Edytor<w::LabelEdit>(QStringLiteral("laFk_Dew"), w::EditKind::Label);
    laFk_Dew->setParent(paMain);
    laFk_Dew->setVisible(false);

    stxTytul->setText(QStringLiteral(" · EDYCJA KWOT DOKUMENTU · "));
    stxTytul->adjustSize();
    resize(242, 231);
}

TfrDvtEdc::~TfrDvtEdc() = default;

// Binds each field of the row to its editor. The map is a local, so its address is good only until
// this method returns. The rate's binding is also kept in m_stawka, because its view is set after
// the registration.
void TfrDvtEdc::PrzypiszKontrolki()
{
    const QString zero = QStringLiteral("0");
    const QString opis = QStringLiteral("opis...");
    m_stawka = new TvynEditId2(edFk_Svt, zero);
    const auto kwota = [&](w::CalcEdit *e) {
        return TvynDbControlLink2{new TvynDbControl2(e, zero, 0), opis, 18, true};
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {new TvynDbControl2(laFk_Dew, QString()), opis, 10, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, opis, 10, false};
    m[QStringLiteral("WARTOSC_NETTO")] = kwota(meWartosc_Netto);
    m[QStringLiteral("WARTOSC_VAT")] = kwota(meWartosc_Vat);
    m[QStringLiteral("WARTOSC_BRUTTO")] = kwota(meWartosc_Brutto);
    m[QStringLiteral("WARTOSC_NETTO_WALUTA")] = kwota(meWartosc_Netto_Waluta);
    m[QStringLiteral("WARTOSC_BRUTTO_WALUTA")] = kwota(meWartosc_Brutto_Waluta);
    RejestrujKontrolki(&m);
    m_stawka->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_SVT")) : nullptr, QStringLiteral("KOD"), QString());
}

// Wide enough for its title whole in the font the skin gave it.
void TfrDvtEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The 96 pixels are room beside the title text. A title 200 pixels wide needs 296, so a form
    // 242 wide grows to 296 and the title is centred again; one of 100 needs 196 and changes
    // nothing.
    const int tytul = stxTytul->fontMetrics().horizontalAdvance(stxTytul->text()) + 96;
    if (width() < tytul) {
        resize(tytul, height());
        CentrujTytul();
    }
}

// The base runs first and the document key is read from laFk_Dew after it. The currency code found
// with that key settles m_waluta, which WczytajWartosci relies on when saving.
void TfrDvtEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    const QString dokument = laFk_Dew->value().toString();
    QString kod;
    if (TvynView *wydruk = AppIF ? AppIF->Views.Val(IDX("MI_DEWWDR")) : nullptr; wydruk && !dokument.isEmpty())
        wydruk->SelectFieldPk(kod, QStringLiteral("WLT_KOD"), dokument);
    // Anything but exactly "PLN" counts as a foreign currency, an empty code included. With no
    // view or no document the currency amounts therefore stay on the form, with blank labels.
    m_waluta = kod != QLatin1String("PLN");
    if (m_waluta) {
        resize(width(), height() + 50);
        lclWlt_Kod1->setText(kod);
        lclWlt_Kod2->setText(kod);
    } else {
        // The list's type is written out because the elements are of different widget classes,
        // from which a braced list cannot deduce a common one.
        for (QWidget *u : std::initializer_list<QWidget *>{lcgMainGroup5, lcgMainGroup4, lcsMainSeparatorItem1})
            u->setVisible(false);
    }
}

// Adjusts the map after the base has filled it, in a fixed order: keys that must not be saved go
// out, emptied amounts become blank, and the currency amounts are derived last. A null map skips
// everything, the base call included.
void TfrDvtEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    // Erased after the base call, since erasing earlier would let the base put the two keys back.
    wartosci->erase(QStringLiteral("FK_SVT"));
    wartosci->erase(QStringLiteral("FK_DEW"));
    // An emptied amount stays empty, so that the table refuses it rather than saving 0.
    const std::pair<const char *, const w::CalcEdit *> kwoty[] = {{"WARTOSC_NETTO", meWartosc_Netto},
                                                                  {"WARTOSC_VAT", meWartosc_Vat},
                                                                  {"WARTOSC_BRUTTO", meWartosc_Brutto},
                                                                  {"WARTOSC_NETTO_WALUTA", meWartosc_Netto_Waluta},
                                                                  {"WARTOSC_BRUTTO_WALUTA", meWartosc_Brutto_Waluta}};
    // The test is for a null editor value, not for zero: an amount typed as 0 keeps what the base
    // wrote, while a cleared one is overwritten with an empty string.
    for (const auto &[pole, edytor] : kwoty)
        if (edytor->value().isNull())
            (*wartosci)[QLatin1String(pole)] = QString();
    // For a PLN document the hidden currency editors are ignored: net 100.00 and gross 123.00 are
    // saved as the currency net and gross too. As the blanks are already in the map, a cleared net
    // is not replaced here by an old currency amount.
    if (!m_waluta) {
        (*wartosci)[QStringLiteral("WARTOSC_NETTO_WALUTA")] =
            AppLog::vynValue(wartosci, QStringLiteral("WARTOSC_NETTO"));
        (*wartosci)[QStringLiteral("WARTOSC_BRUTTO_WALUTA")] =
            AppLog::vynValue(wartosci, QStringLiteral("WARTOSC_BRUTTO"));
    }
}
