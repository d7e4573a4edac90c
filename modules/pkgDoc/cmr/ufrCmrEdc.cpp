// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCmrEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "vynStringList.h"

#include <QLabel>
#include <QStringList>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the edit form of a consignment note, ties its boxes to columns and fills some of them
// from the attached documents. The constructor runs zbuduj, which creates the editors and lays
// them out on the first of two tabs; PrzypiszKontrolki needs those editors to exist, and
// RamkiZalezne puts the document list into the second tab. BeforeShow sets the title and presets a
// new note. The two generating methods read the links of the note whose key is PkValue and only
// set editor values, so their results reach the record through the column bindings made in
// PrzypiszKontrolki.
const QString kNowy = QStringLiteral(" · NOWY LIST PRZEWOZOWY CMR · ");
const QString kEdycja = QStringLiteral(" · EDYCJA LISTU PRZEWOZOWEGO CMR · ");
// The width of the note's DOKUMENTY column.
constexpr int kDokumenty = 500;

// For literals with Polish letters. Read as Latin-1, the two UTF-8 bytes of a letter such as "ł"
// would become two wrong characters.
QString tekst(const char *t)
{
    return QString::fromUtf8(t);
}

// The caption is a property of the check box itself, which is why the layout items of these boxes
// get a blank or hidden caption. The name is taken as Latin-1 and should stay ASCII; the caption
// may hold Polish letters.
w::CheckBoxEdit *znacznik(const char *nazwa, const char *podpis)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [podpis](w::EditProperties &p) {
        p.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis);
    });
}

// Two items side by side in the group.
w::LayoutGroup *obok(w::LayoutGroup *grupa, const char *nazwa)
{
    auto *rzad = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    grupa->addItem(rzad);
    return rzad;
}

QToolButton *przycisk(const char *nazwa, const char *podpowiedz)
{
    auto *b = new QToolButton;
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    return b;
}

// A memo with its generating button beside it (no caption on the button's item).
void zPrzyciskiem(w::LayoutGroup *grupa, const char *nazwa, const char *etykieta, QWidget *memo, QToolButton *b)
{
    w::LayoutGroup *rzad = obok(grupa, nazwa);
    // Skipping three characters drops the "lcg" prefix, so "lcgOdbiorca" gives the item name
    // "Odbiorca". A group name passed here must therefore start with a prefix of exactly three
    // letters.
    Pozycja(rzad, QLatin1String(nazwa + 3), QString::fromUtf8(etykieta), memo);
    Pozycja(rzad, b->objectName(), QString(), b)->setCaptionVisible(false);
}

// The contractor's three lines of the print view's row: names, address, country.
QString trzyLinie(const TAppMapa &dokument, const char *przedrostek, const char *kraj)
{
    // The prefix is put before each column, so "DEW_KNT_" reads DEW_KNT_NAZWA, while the country
    // comes under its full name because its column has a different prefix. A missing column counts
    // as empty and the separators stay. ULICA "Polna 1", KODP "00-001" and MIASTO "Warszawa" give
    // "Polna 1, 00-001 Warszawa".
    const auto pole = [&](const char *kolumna) {
        const auto it = dokument.find(QLatin1String(przedrostek) + QLatin1String(kolumna));
        return it == dokument.end() ? QString() : it->second;
    };
    const auto k = dokument.find(QLatin1String(kraj));
    return QStringList{pole("NAZWA") + u' ' + pole("NAZWA2"),
                       pole("ULICA") + QStringLiteral(", ") + pole("KODP") + u' ' + pole("MIASTO"),
                       k == dokument.end() ? QString() : k->second}
        .join(u'\n');
}

}   // namespace

TfrCmrEdc::TfrCmrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCmrEdc"));
    // Creates the editors at once, so their pointers are set before the later steps such as
    // PrzypiszKontrolki and BeforeShow use them.
    zbuduj();
    resize(760, 860);
}

TfrCmrEdc::~TfrCmrEdc() = default;

void TfrCmrEdc::zbuduj()
{
    const auto tekstowe = [](const char *nazwa) {
        return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
    };
    // Three lines a memo.
    const auto memo = [](const char *nazwa) {
        auto *m = Edytor<w::MemoEdit>(QLatin1String(nazwa), w::EditKind::Memo);
        m->setFixedHeight(54);
        return m;
    };
    const auto data = [](const char *nazwa) { return Edytor<w::DateEdit>(QLatin1String(nazwa), w::EditKind::Date); };
    edMiejsce_Zaladunku = tekstowe("edMiejsce_Zaladunku");
    dtData_Zaladunku = data("dtData_Zaladunku");
    meDokumenty = memo("meDokumenty");
    meInstrukcje_Nadawcy = memo("meInstrukcje_Nadawcy");
    mePrzewozne = memo("mePrzewozne");
    ckPrzewozne_Zaplacone = znacznik("ckPrzewozne_Zaplacone", "Przewozne zapłacone");
    ckPrzewozne_Niezaplacone = znacznik("ckPrzewozne_Niezaplacone", "Przewozne niezapłacone");
    edZaplata = vyn::views::Kalkulator(QStringLiteral("edZaplata"), "cxerFrKwota");
    meKolejni_Przewoznicy = memo("meKolejni_Przewoznicy");
    dtData_Wystawienia = data("dtData_Wystawienia");
    edMiejsce_Wystawienia = tekstowe("edMiejsce_Wystawienia");
    mePostanowienia_Specjalne = memo("mePostanowienia_Specjalne");
    meMiejsce_Przeznaczenia = memo("meMiejsce_Przeznaczenia");
    meOdbiorca = memo("meOdbiorca");
    mePrzewoznik = memo("mePrzewoznik");
    btGenerujOdbiorce = przycisk("btGenerujOdbiorce", "Generuj odbiorce na podstawie listy");
    QFont pogrubiona = btGenerujOdbiorce->font();
    pogrubiona.setBold(true);
    btGenerujOdbiorce->setFont(pogrubiona);
    btGenerujDokumenty = przycisk("btGenerujDokumenty", "Generuj dokumenty na podstawie listy");

    lcgPc = new w::LayoutGroup(QStringLiteral("lcgPc"), w::LayoutGroup::Tabbed);
    lcgSzczegoly = new w::LayoutGroup(QStringLiteral("lcgSzczegoly"), w::LayoutGroup::Vertical);
    lcgSzczegoly->setCaption(tekst("Szczegóły"));
    lcgPc->addItem(lcgSzczegoly);
    // An empty item that only reserves the second tab. RamkiZalezne finds it by the name "lciDok"
    // and attaches the document list to it, so the name must stay the same in both places.
    lcgPc->addItem(new w::LayoutItem(QStringLiteral("lciDok"), QStringLiteral("Dokumenty")));
    lcgMainControls->addItem(lcgPc, 1);

    w::LayoutGroup *g = lcgSzczegoly;
    zPrzyciskiem(g, "lcgOdbiorca", "Odbiorca", meOdbiorca, btGenerujOdbiorce);
    Pozycja(g, QStringLiteral("Miejsce_Przeznaczenia"), QStringLiteral("Miejsce przeznaczenia"),
            meMiejsce_Przeznaczenia);
    w::LayoutGroup *zaladunek = obok(g, "lcgZaladunek");
    Pozycja(zaladunek, QStringLiteral("Miejsce_Zaladunku"), tekst("Miejsce załadunku"), edMiejsce_Zaladunku);
    Pozycja(zaladunek, QStringLiteral("Data_Zaladunku"), tekst("Data załadunku"), dtData_Zaladunku);
    zPrzyciskiem(g, "lcgDokumenty", "Dokumenty", meDokumenty, btGenerujDokumenty);
    Pozycja(g, QStringLiteral("Instrukcje_Nadawcy"), QStringLiteral("Instrukcje nadawcy"), meInstrukcje_Nadawcy);
    Pozycja(g, QStringLiteral("Przewozne"), QStringLiteral("Przewozne"), mePrzewozne);
    w::LayoutGroup *oplaty = obok(g, "lcgOplaty");
    Pozycja(oplaty, QStringLiteral("Przewozne_Zaplacone"), QStringLiteral(" "), ckPrzewozne_Zaplacone);
    Pozycja(oplaty, QStringLiteral("Przewozne_Niezaplacone"), QString(), ckPrzewozne_Niezaplacone)
        ->setCaptionVisible(false);
    Pozycja(g, QStringLiteral("Przewoznik"), tekst("Przewoźnik"), mePrzewoznik);
    Pozycja(g, QStringLiteral("Kolejni_Przewoznicy"), tekst("Kolejni przewoźnicy"), meKolejni_Przewoznicy);
    Pozycja(g, QStringLiteral("Postanowienia_Specjalne"), QStringLiteral("Postanownia specjalne"),
            mePostanowienia_Specjalne);
    Pozycja(g, QStringLiteral("Zaplata"), tekst("Zapłata"), edZaplata);
    w::LayoutGroup *wystawienie = obok(g, "lcgWystawienie");
    Pozycja(wystawienie, QStringLiteral("Miejsce_Wystawienia"), QStringLiteral("Miejsce wystawienia"),
            edMiejsce_Wystawienia);
    Pozycja(wystawienie, QStringLiteral("Data_Wystawienia"), QStringLiteral("Data wystawienia"), dtData_Wystawienia);

    connect(btGenerujOdbiorce, &QToolButton::clicked, this, &TfrCmrEdc::btGenerujOdbiorceClick);
    connect(btGenerujDokumenty, &QToolButton::clicked, this, &TfrCmrEdc::btGenerujDokumentyClick);
}

void TfrCmrEdc::PrzypiszKontrolki()
{
    // Date boxes are bound with the database engine's NullValue where text boxes get an empty
    // string. Without an engine the two are the same.
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    const auto ck = [](w::CheckBoxEdit *k) { return new TvynDbControl2(k, &TAppInterface::CheckBoxStd, false); };
    const auto memo = [](w::MemoEdit *k) { return new TvynDbControl2(k, QString(), 0); };
    const auto edycja = [](w::TextEdit *k) { return new TvynDbControl2(k, QString(), 0); };
    const auto data = [&](w::DateEdit *k) { return new TvynDbControl2(k, pusta); };
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("MIEJSCE_ZALADUNKU")] = {edycja(edMiejsce_Zaladunku), opis, 100, true};
    m[QStringLiteral("DATA_ZALADUNKU")] = {data(dtData_Zaladunku), opis, -1, true};
    // The same constant limits the text in GenerujDokumenty, so the generated list cannot be
    // longer than the width bound here. Changing the column width means changing kDokumenty, not
    // this line alone.
    m[QStringLiteral("DOKUMENTY")] = {memo(meDokumenty), opis, kDokumenty, true};
    m[QStringLiteral("INSTRUKCJE_NADAWCY")] = {memo(meInstrukcje_Nadawcy), opis, 500, true};
    m[QStringLiteral("PRZEWOZNE")] = {memo(mePrzewozne), opis, 200, true};
    m[QStringLiteral("PRZEWOZNE_ZAPLACONE")] = {ck(ckPrzewozne_Zaplacone), opis, 10, true};
    m[QStringLiteral("PRZEWOZNE_NIEZAPLACONE")] = {ck(ckPrzewozne_Niezaplacone), opis, 10, true};
    m[QStringLiteral("ZAPLATA")] = {new TvynDbControl2(edZaplata, QStringLiteral("0"), 0), opis, 100, true};
    m[QStringLiteral("KOLEJNI_PRZEWOZNICY")] = {memo(meKolejni_Przewoznicy), opis, 500, true};
    m[QStringLiteral("DATA_WYSTAWIENIA")] = {data(dtData_Wystawienia), opis, -1, true};
    m[QStringLiteral("MIEJSCE_WYSTAWIENIA")] = {edycja(edMiejsce_Wystawienia), opis, 100, true};
    m[QStringLiteral("POSTANOWIENIA_SPECJALNE")] = {memo(mePostanowienia_Specjalne), opis, 500, true};
    m[QStringLiteral("MIEJSCE_PRZEZNACZENIA")] = {memo(meMiejsce_Przeznaczenia), opis, 500, true};
    m[QStringLiteral("ODBIORCA")] = {memo(meOdbiorca), opis, 500, true};
    m[QStringLiteral("PRZEWOZNIK")] = {memo(mePrzewoznik), opis, 500, true};
    // ckNowy comes from the base form and is not placed by zbuduj. Its binding is what lets the
    // NOWY column take part in loading and saving.
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), opis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrCmrEdc::RamkiZalezne()
{
    // Created before the checks below, so the tab handler exists even when no document list can be
    // attached.
    Zakladki = std::make_unique<TvynZakladki>(lcgPc);
    const int n = IDX("MI_CMRDOK");
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciDok"));
    // The order of the tests matters: the item is checked before its name is read, and AppIF
    // before its frame registry. When one fails, the form opens without the list.
    if (!element || !w::LayoutGroup::isItemVisible(lcgPc, element->objectName()) || !AppIF || !AppIF->ListFrames.Exs(n))
        return;
    // Field and value restrict the list to links whose FK_CMR is this note's key. The transaction
    // entry makes it read inside the note's transaction, so links not yet committed there are seen
    // too.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_CMR")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), AppLog::kJeden},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · DOKUMENTY · ")}};
    // The registry holds a factory, called here with this form as owner. A frame of another type
    // turns into null in the cast and is not registered.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->ListFrames.Val(n)(n, n, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

void TfrCmrEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The base goes first, because NOWY is bound to ckNowy and a value collected from that box
    // must not replace the "0" written next.
    TxfrEdycja::WczytajWartosci(wartosci);
    (*wartosci)[QStringLiteral("NOWY")] = QStringLiteral("0");
}

void TfrCmrEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    stxTytul->setText(Nowy ? kNowy : kEdycja);
    stxTytul->adjustSize();
    // An edited note keeps its stored places; the preset below is for new ones.
    if (!Nowy || !AppData)
        return;
    const TAppMapa &firma = AppData->Firma();
    const auto miasto = firma.find(QStringLiteral("MIASTO"));
    const QString tekstMiasta = miasto == firma.end() ? QString() : miasto->second;
    // Both boxes get the same city, or an empty text when the firm's record has no MIASTO.
    edMiejsce_Zaladunku->setValue(tekstMiasta);
    edMiejsce_Wystawienia->setValue(tekstMiasta);
}

void TfrCmrEdc::GenerujOdbiorce()
{
    TvynTable *linki = vyn::views::Tabela(IDX("MI_CMRDOK"));
    const TAppMapa notatka{{QStringLiteral("FK_CMR"), PkValue}};
    QString najstarsza;
    // MIN without grouping returns one row even when the note has no links, so the row count alone
    // cannot tell the cases apart; COALESCE turns that empty result into 0, which the last test
    // rejects. With links 41 and 57 the result is 41, the lowest key standing for the oldest.
    const bool jest = linki
        && linki->SelectFieldWhere(najstarsza, QStringLiteral("COALESCE( MIN(ID), 0 )"),
                                   linki->MakeWhere(&notatka, QString()))
            == 1
        && najstarsza.trimmed() != QLatin1String("0");
    if (!jest) {
        // Without an attachment both boxes are emptied, including text typed by hand.
        meMiejsce_Przeznaczenia->setValue(QString());
        meOdbiorca->setValue(QString());
        return;
    }
    QString dokument;
    linki->SelectFieldPk(dokument, QStringLiteral("FK_DEW"), najstarsza.trimmed());
    const TAppMapa wydruk =
        AppIF ? vyn::views::RekordKlucza(AppIF->Views.Val(IDX("MI_DEWWDR")), dokument.trimmed()) : TAppMapa();
    // The second contractor of the document (KNT2) gives the place of destination and the first
    // (KNT) the consignee; the prefix and the country column must be changed together.
    meMiejsce_Przeznaczenia->setValue(trzyLinie(wydruk, "DEW_KNT2_", "KNT2_KRAJ"));
    meOdbiorca->setValue(trzyLinie(wydruk, "DEW_KNT_", "KNT_KRAJ"));
}

void TfrCmrEdc::GenerujDokumenty()
{
    // KOD is read through the view, whereas GenerujOdbiorce takes the raw link keys from the table
    // of the same identifier.
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_CMRDOK")) : nullptr;
    QStringList numery;
    if (widok) {
        const TAppMapa notatka{{QStringLiteral("FK_CMR"), PkValue}};
        vyn::data::StringList lista;
        widok->SelectListWhere(&lista, QStringLiteral("KOD"), widok->MakeWhere(&notatka, QString()), false, false,
                               false);
        for (int i = 0; i < lista.count(); ++i)
            numery << lista.text(i);
    }
    // Replaces the whole box, leaving it empty when nothing is attached. The cut counts
    // characters, not numbers: with numbers of 10 characters each takes 12 with its separator, so
    // 41 fit in 492 and the 42nd keeps its first 8.
    meDokumenty->setValue(numery.join(QStringLiteral(", ")).left(kDokumenty));
}

void TfrCmrEdc::btGenerujOdbiorceClick()
{
    GenerujOdbiorce();
}

void TfrCmrEdc::btGenerujDokumentyClick()
{
    GenerujDokumenty();
}
