// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRaportPrdFF.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Regional.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynFrame.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uxDateTimeManager.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// A tab of the report: the list's identifier, the identifier of its data, its title and layout item.
struct TZakladkaRaportu
{
    // Used twice: to create the list in RamkiZalezne and to find it among the open lists in
    // sbGenerujClick.
    int lista;
    // Differs from lista only in the correction row, whose list reads the data of MI_ZSRPRC.
    int dane;
    const char *tytul;   // UTF-8
    // Must begin with a three-letter prefix: the constructor drops it to name the tab's group, so
    // "lciProdukty" gives "lcgProdukty". It is also the key in Zakladki and the name
    // pozycjaZakladki searches for, so it must be unique.
    const char *pozycja;
    const char *podpis;   // UTF-8, the tab's caption
};

// The order is that of the tabs, and a row's index also picks its map in m_parametry. That array
// holds exactly five maps, so a sixth row needs a larger array, or RamkiZalezne would write past
// its end.
const TZakladkaRaportu kZakladkiRaportu[] = {
    {IDX("MI_RPRPRDPRDBAZ"), IDX("MI_RPRPRDPRDBAZ"), " · PRODUKTY · ", "lciProdukty", "Produkty"},
    {IDX("MI_RPRPRDPRD"), IDX("MI_RPRPRDPRD"), " · PRODUKTY W SZCZEGÓŁACH · ", "lciProduktySzczegoly",
     "Produkty w szczegółach"},
    {IDX("MI_RPRPRDPRC"), IDX("MI_RPRPRDPRC"), " · PRACOWNICY · ", "lciPracownicy", "Pracownicy"},
    {IDX("MI_RPRPRDSRW"), IDX("MI_RPRPRDSRW"), " · ZUŻYTE SUROWCE · ", "lciSurowce", "Zużyte surowce"},
    {IDX("MI_RPRPRDZSR"), IDX("MI_ZSRPRC"), " · KOREKTA ZUŻYCIA SUROWCÓW · ", "lciKorekta", "Korekta zużycia surowców"},
};

const QString kBezOkresu = QStringLiteral("0");

// An empty or invalid date gives an empty text, which the lists take as an open bound.
QString krotkaData(const w::DateEdit *pole)
{
    const QDate d = pole->value().toDate();
    return d.isValid() ? vyn::rtl::FormatDateTime(vyn::rtl::regionalSettings().shortDateFormat, d) : QString();
}

// Searches the whole tree below the group, since each item lies one level down in its tab's own
// group. Null when no item has the name.
w::LayoutItem *pozycjaZakladki(const w::LayoutGroup *grupa, const char *nazwa)
{
    return grupa->findChild<w::LayoutItem *>(QLatin1String(nazwa));
}

}   // namespace

// Builds the period row and the tabs with empty layout items; the lists come later, in
// RamkiZalezne. The signals are connected last, so filling the combo box and clearing its choice
// do not reach the handlers.
TfrRaportPrdFF::TfrRaportPrdFF(QWidget *owner, TMapa *params) : TxfrFreeForm(owner, params)
{
    setObjectName(QStringLiteral("frRaportPrdFF"));
    stxTytul->setText(QStringLiteral(" · RAPORT Z PRODUKCJI · "));
    stxTytul->adjustSize();

    auto *okres = new w::LayoutGroup(QStringLiteral("lcgOkres"), w::LayoutGroup::Horizontal);
    cbFk_Okres = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Okres"), w::EditKind::ComboBox);
    cbFk_Okres->setMinimumWidth(200);
    dtOd = v::Edytor<w::DateEdit>(QStringLiteral("dtOd"), w::EditKind::Date);
    dtDo = v::Edytor<w::DateEdit>(QStringLiteral("dtDo"), w::EditKind::Date);
    sbGeneruj = new QPushButton(QStringLiteral("Generuj"));
    sbGeneruj->setObjectName(QStringLiteral("sbGeneruj"));
    v::Pozycja(okres, QStringLiteral("Fk_Okres"), QStringLiteral("Okres"), cbFk_Okres);
    v::Pozycja(okres, QStringLiteral("Od"), QStringLiteral("od"), dtOd);
    v::Pozycja(okres, QStringLiteral("Do"), QStringLiteral("do"), dtDo);
    okres->addItem(sbGeneruj);
    lcgMain->addItem(okres);

    lcgDetails = new w::LayoutGroup(QStringLiteral("lcgDetails"), w::LayoutGroup::Tabbed);
    for (const TZakladkaRaportu &z : kZakladkiRaportu) {
        auto *strona =
            new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(z.pozycja + 3), w::LayoutGroup::Vertical);
        strona->setCaption(QString::fromUtf8(z.podpis));
        auto *pozycja = new w::LayoutItem(QLatin1String(z.pozycja), QString());
        pozycja->setCaptionVisible(false);
        pozycja->setFillsVertically(true);
        strona->addItem(pozycja, 1);
        lcgDetails->addItem(strona, 1);
    }
    lcgMain->addItem(lcgDetails, 1);
    resize(1000, 650);

    // 3-5: the periods but the first, by their number.
    IdOkresu = std::make_unique<TvynComboBoxId2>(cbFk_Okres, kBezOkresu, true);
    TvynTable *okresy = v::Tabela(IDX("MI_PCZ"));
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("1"), QString(), false, false));
    // NUMER is named here because cbFk_OkresPropertiesChange reads it back through GetValue.
    // Without the table the condition is an empty text.
    IdOkresu->SetView(okresy, QStringLiteral("OPIS"), okresy ? okresy->MakeWhere(&warunki, QString()) : QString(),
                      QStringLiteral("NUMER"));

    // 6. No period chosen at first.
    if (auto *lista = cbFk_Okres->findChild<QComboBox *>())
        lista->setCurrentIndex(-1);

    connect(cbFk_Okres, &w::EditorWidget::valueChanged, this, &TfrRaportPrdFF::cbFk_OkresPropertiesChange);
    connect(sbGeneruj, &QPushButton::clicked, this, &TfrRaportPrdFF::sbGenerujClick);
}

// The frames are deleted here, after their BeforeDestroy, while m_parametry still exists: members
// go only after this body, and the lists hold pointers to those maps. A frame deleted earlier has
// left a null QPointer and is skipped.
TfrRaportPrdFF::~TfrRaportPrdFF()
{
    for (auto &[pozycja, ramka] : Zakladki)
        if (ramka) {
            ramka->BeforeDestroy();
            delete ramka.data();
        }
}

void TfrRaportPrdFF::AfterCreate()
{}

// Showing the form again returns to the first tab but keeps the lists already made.
void TfrRaportPrdFF::BeforeShow()
{
    RamkiZalezne();
    lcgDetails->setItemIndex(0);
}

TxfrFreeForm::TMapa TfrRaportPrdFF::daty() const
{
    return {{QStringLiteral("DATE_FROM"), krotkaData(dtOd)}, {QStringLiteral("DATE_TO"), krotkaData(dtDo)}};
}

// Creates the lists once: a filled Zakladki ends any later call. If no frame could be placed, the
// map stays empty and the next showing tries again.
void TfrRaportPrdFF::RamkiZalezne()
{
    if (!AppIF || !Zakladki.empty())
        return;
    TMapa baza = daty();
    baza[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
    for (std::size_t i = 0; i < std::size(kZakladkiRaportu); ++i) {
        const TZakladkaRaportu &z = kZakladkiRaportu[i];
        // Each list gets the address of its own copy, so the maps must neither be shared, as the
        // titles differ, nor be local to this method.
        m_parametry[i] = baza;
        m_parametry[i][QStringLiteral("_@TITLE")] = QString::fromUtf8(z.tytul);
        m_parametry[i][QStringLiteral("_@DONT_REFRESH")] = QStringLiteral("1");
        TvynFrame *ramka = AppIF->fmLista(z.lista, -1, z.dane, &m_parametry[i], this);
        w::LayoutItem *pozycja = pozycjaZakladki(lcgDetails, z.pozycja);
        // A list that could not be made leaves its tab empty; the remaining ones are still built.
        if (!ramka || !pozycja)
            continue;
        Zakladki[QLatin1String(z.pozycja)] = ramka;
        ramka->setParent(nullptr);
        ramka->setMinimumHeight(100);
        pozycja->setCaptionVisible(false);
        pozycja->setFillsVertically(true);
        pozycja->setControl(ramka);
        // The tab's caption already names the list, so its own title panel is hidden.
        if (auto *lista = qobject_cast<TxfmListaBazowa *>(ramka); lista && lista->paTitle)
            lista->paTitle->hide();
    }
}

// Null also for an unknown name and for a frame deleted in the meantime.
TvynFrame *TfrRaportPrdFF::Ramka(const QString &pozycja) const
{
    const auto it = Zakladki.find(pozycja);
    return it == Zakladki.end() ? nullptr : it->second.data();
}

void TfrRaportPrdFF::cbFk_OkresPropertiesChange()
{
    const QString numer = IdOkresu->GetValue(QStringLiteral("NUMER"));
    if (numer == kBezOkresu)
        return;
    // Both dates start from the zero date, so a number for which GetDates sets nothing shows that
    // date in both fields.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    QDateTime od = zero;
    QDateTime do_ = zero;
    TxDateTimeManager(numer, QString(), QString(), false, true, QDateTime::currentDateTime()).GetDates(od, do_);
    // Only the two fields change here; the lists keep their rows until sbGenerujClick sends them
    // the dates.
    dtOd->setValue(od.date());
    dtDo->setValue(do_.date());
}

void TfrRaportPrdFF::sbGenerujClick()
{
    if (!AppIF)
        return;
    // The dates are read once, so all the lists get the same bounds. The map lives only for this
    // call, which suffices because ExecCmd takes the texts into DataOd and DataDo. An identifier
    // with no open list is skipped.
    TMapa mapa = daty();
    for (const TZakladkaRaportu &z : kZakladkiRaportu)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(z.lista))
            lista->ExecCmd(QStringLiteral("ZMIEN_DATE"), &mapa);
}

#include "moc_ufrRaportPrdFF.cpp"
