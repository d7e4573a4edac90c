// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrdNowyEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatEdytory.h"
#include "uCatPola.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynPomocLogiki.h"
#include "uvynPropozycja.h"
#include "uvynTable.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
namespace w = vyn::widgets;

namespace {

// Text given to RejestrujKontrolki for the columns whose caption is not used as their description,
// that is, the ones other than KOD, NAZWA and FK_JM.
const QString kOpisPrdNowyEdc = QStringLiteral("opis...");

using K = cat::Rodzaj;

// A bound field: column, control kind and name, its numbered group, caption, length, editable on
// an existing record; for a look-up its identifier, shown column, order, one condition "COLUMN"
// with its value and the system value it starts at ("" for "0").
struct PolePrdNowyEdc
{
    const char *kolumna;
    K rodzaj;
    const char *kontrolka;
    const char *grupa;
    const char *etykieta;
    bool edytowalne;
    // 0 marks a field that is no look-up: PrzypiszKontrolki gives it no start value and
    // ustawZrodla skips it.
    int slownik = 0;
    // When empty, the list shows the text that AppLog::FieldDbString builds from KOD and NAZWA, as
    // for FK_RDZ and FK_REL.
    const char *pokaz = "";
    const char *kolejnosc = "";
    const char *start = "";
};

// Table order is screen order inside a group: FK_GPR and FK_KPR come before the family block, and
// FK_GPU stands above the stock box. A row with an empty group (USLUGA, PRODUKT_KONCOWY) gets a
// control that is bound but hidden, since the radio buttons speak for it. Group names must match
// groups registered in zbudujUklad.
const PolePrdNowyEdc kPola[] = {
    {"KOD", K::Tekst, "edKod", "lcgNaglowek", "Kod asortymentu", true},
    {"NAZWA", K::Tekst, "edNazwa", "lcgNaglowek", "Nazwa", true},
    {"FK_JM", K::Combo, "cbFk_Jm", "lcgJm", "Jednostka miary", true, IDX("MI_JM"), "SYMBOL", "", "JM_PODSTAWOWA"},
    {"FK_GPU", K::Wybor, "edFk_Gpu", "lcg3", "Grupa magazynowa", true, IDX("MI_GPU"), "KOD", "",
     "GPU_PRODUKTY_DOMYSLNIE"},
    {"USLUGA", K::Ck, "ckUsluga", "", "Usługa", false},
    {"KONTROLUJ_STAN", K::CkOdwr, "ckKontroluj_Stan", "lcg3",
     "Asortyment niestanowy ( bez kontroli stanów magazynowych )", false},
    {"FK_GPR", K::Combo, "cbFk_Gpr", "lcg2", "Istniejące grupy", false, IDX("MI_GPR"), "KOD"},
    {"PRODUKT_KONCOWY", K::Ck, "ckProdukt_Koncowy", "", "Produkt", false},
    {"FK_KPR", K::Combo, "cbFk_Kpr", "lcg2", "Istniejące grupy", false, IDX("MI_KPR"), "SYMBOL",
     "SYSTEMOWY DESC, SYMBOL", "KPR_INNE"},
    {"FK_RDZ", K::Combo, "cbFk_Rdz", "lcgRdz", "Rodzina", true, IDX("MI_RDZ"), "", ""},
    {"FK_REL", K::Combo, "cbFk_Rel", "lcgRel", "Element", true, IDX("MI_REL"), "", ""},
    {"FK_CGR", K::Combo, "cbFk_Cgr", "lcg5", "Grupa cech", true, IDX("MI_CGR"), "NAZWA"},
    {"OPAKOWANIE", K::Ck, "ckOpakowanie", "lcg1", "Jest opakowaniem", false},
    {"CZESC", K::Ck, "ckCzesc", "lcg1", "Jest materiałem eksploatacyjnym", false},
};

// The order is fixed by section 12 of ControlsDep, which picks 0 for a simple item, 1 for a
// product and 2 for a service. Entry 0 is also the text at creation, matching the radio button
// checked there.
const char *const kOpisy[] = {
    "Asortyment prosty dostarczany przez zewnętrznego dostawcę; towar handlowy lub surowiec niezbędny do produkcji.",
    "Asortyment złożony; wymaga zdefiniowania receptur(y) oraz parametrów dotyczących procesu produkcji.",
    "Asortyment usługowy; nie są rejestrowane stany magazynowe, należy określić koszt własny.",
};


// FK_JM names JM_PODSTAWOWA, so it starts at the number stored under that system value; FK_CGR
// names nothing and starts at "0".
QString start(const PolePrdNowyEdc &p)
{
    return *p.start ? QString::number(AppLog::System(QLatin1String(p.start))) : QStringLiteral("0");
}


// Wraps a control that already carries its own text, such as a button or a label, so the layout
// does not print a caption beside it. The name given here is the one wlacz and pokaz can look up
// later.
LayoutItem *bezEtykiety(const char *nazwa, QWidget *kontrolka)
{
    auto *e = new LayoutItem(QLatin1String(nazwa), QString(), kontrolka);
    e->setCaptionVisible(false);
    return e;
}

}   // namespace

// Shown by section 6 when the chosen production group uses families but its family or element list
// is empty; confirming is locked at the same time.
const QString TfrPrdNowyEdc::BrakRodzin =
    QStringLiteral("Aby utworzyć nowy produkt, wybrana grupa produktów powinna mieć zdefiniowaną przynajmniej 1 "
                   "rodzinę i przynajmniej 1 element.");

// Adds to the bound fields the controls that have no column. ckCechy is one of them: its state is
// rebuilt from FK_CGR in section 18 and turned back into FK_CGR in WczytajWartosci.
struct TfrPrdNowyEdc::Edytory : cat::Pola
{
    w::CheckBoxEdit *ckCechy = nullptr;
    QLabel *stxProdukt = nullptr;
    QLabel *imNiestanowy = nullptr;
};

TfrPrdNowyEdc::TfrPrdNowyEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_edytory(std::make_unique<Edytory>())
{
    // The caller can open the wizard for a part by passing CZESC as "1". This flag then locks the
    // choice of type in Ustawienia and keeps the part and stock boxes fixed in sections 12 and 17.
    m_czesc = AppLog::vynValue(wartosci, QStringLiteral("CZESC")) == u'1';
    zbudujUklad();
}

// Defined here, where Edytory is a complete type; the unique_ptr could not delete it from the
// header, which only declares it.
TfrPrdNowyEdc::~TfrPrdNowyEdc() = default;

// Builds the tree in three passes: the groups, then one control per kPola row placed by group
// name, then the buttons that have to follow those fields. The signal handlers come last, when the
// controls they look up exist.
void TfrPrdNowyEdc::zbudujUklad()
{
    // Groups by object name, for the kPola loop below. It uses at(), which throws on an unknown
    // name, so a group named in the table has to pass through dodaj before the loop starts.
    std::map<QString, LayoutGroup *> grupy;
    const auto dodaj = [&](LayoutGroup *g) {
        grupy[g->objectName()] = g;
        return g;
    };
    lcgMainHeaderControls->addItem(dodaj(cat::Grupa("lcgNaglowek", LayoutGroup::Vertical)));
    auto *g1 = dodaj(cat::Grupa("lcg1", LayoutGroup::Vertical, "1. Typ asortymentu"));
    auto *g2 = dodaj(cat::Grupa("lcg2", LayoutGroup::Vertical, "2. Grupa produkcyjna"));
    auto *g3 = dodaj(cat::Grupa("lcg3", LayoutGroup::Vertical, "3. Grupa magazynowa"));
    auto *g4 = dodaj(cat::Grupa("lcg4", LayoutGroup::Vertical, "4. Bazowa jednostka miary"));
    auto *g5 = dodaj(cat::Grupa("lcg5", LayoutGroup::Vertical, "5. Cechy asortymentu"));
    // Not registered in the map, because no kPola row is placed in it; Ustawienia reaches it by
    // its object name.
    auto *typ = cat::Grupa("lcgTypAsortymentu", LayoutGroup::Horizontal);
    auto *przyciski = new QButtonGroup(this);
    const std::pair<QRadioButton **, const char *> radia[] = {
        {&rbSurowiec, "&Surowiec lub towar"}, {&rbProdukt, "&Produkt"}, {&rbUsluga, "&Usługa"}};
    const char *nazwyRadia[] = {"rbSurowiec", "rbProdukt", "rbUsluga"};
    for (int i = 0; i < 3; ++i) {
        *radia[i].first = new QRadioButton(cat::Tekst(radia[i].second));
        (*radia[i].first)->setObjectName(QLatin1String(nazwyRadia[i]));
        przyciski->addButton(*radia[i].first);
        typ->addItem(bezEtykiety(nazwyRadia[i], *radia[i].first));
    }
    // A simple item is the starting type. QRadioButton emits clicked for a user's click but not
    // for setChecked, so code that switches a type itself must also run the matching sections, as
    // section 18 does.
    rbSurowiec->setChecked(true);
    connect(rbSurowiec, &QRadioButton::clicked, this, [this] { rbSurowiecClick(); });
    connect(rbProdukt, &QRadioButton::clicked, this, [this] { rbProduktClick(); });
    connect(rbUsluga, &QRadioButton::clicked, this, [this] { rbUslugaClick(); });
    g1->addItem(typ);
    m_edytory->stxProdukt = new QLabel(cat::Tekst(kOpisy[0]));
    m_edytory->stxProdukt->setFrameShape(QFrame::StyledPanel);
    m_edytory->stxProdukt->setWordWrap(true);
    g1->addItem(bezEtykiety("lciOpis", m_edytory->stxProdukt));

    auto *rodzina = dodaj(cat::Grupa("lcgRodzina", LayoutGroup::Vertical));
    auto *jm = dodaj(cat::Grupa("lcgJm", LayoutGroup::Horizontal));
    const auto przycisk = [this](const char *nazwa, const char *napis) {
        auto *b = new QPushButton(cat::Tekst(napis));
        b->setObjectName(QLatin1String(nazwa));
        return b;
    };
    btRdzDodaj = przycisk("btRdzDodaj", "Dodaj");
    btRelDodaj = przycisk("btRelDodaj", "Dodaj");
    btJm_Dodaj = przycisk("btJm_Dodaj", "Dodaj");
    btKod_Nazwa = przycisk("btKod_Nazwa", "Kod i nazwa z rodziny i elementu");
    // The button is a toggle: while it stays pressed, a new family or element rebuilds the code
    // and the name through section 5.
    btKod_Nazwa->setCheckable(true);
    connect(btRdzDodaj, &QAbstractButton::clicked, this, [this] { btRdzDodajClick(); });
    connect(btRelDodaj, &QAbstractButton::clicked, this, [this] { btRelDodajClick(); });
    connect(btJm_Dodaj, &QAbstractButton::clicked, this, [this] { btJm_DodajClick(); });
    connect(btKod_Nazwa, &QAbstractButton::clicked, this, [this] { btKod_NazwaClick(); });
    dodaj(cat::Grupa("lcgRdz", LayoutGroup::Horizontal));
    dodaj(cat::Grupa("lcgRel", LayoutGroup::Horizontal));

    // Parent for the controls without a group. They must exist because produkt() and usluga() read
    // the type from them, but the user sees the radio buttons instead.
    auto *ukryte = new QWidget(paMain);
    ukryte->hide();
    for (const PolePrdNowyEdc &p : kPola) {
        const QString nazwa = QLatin1String(p.kontrolka);
        QWidget *k = m_edytory->Utworz(QLatin1String(p.kolumna), p.rodzaj, nazwa, cat::Tekst(p.etykieta));
        if (!*p.grupa) {
            k->setParent(ukryte);
            continue;
        }
        // The item takes the control's name with its two-letter prefix replaced: cbFk_Gpr becomes
        // lciFk_Gpr. Names such as lciFk_Gpr and lciCzesc used in the sections depend on this.
        auto *element = new LayoutItem(QStringLiteral("lci") + nazwa.mid(2), cat::Tekst(p.etykieta), k);
        // A check box already shows the caption as its own text.
        if (p.rodzaj == K::Ck || p.rodzaj == K::CkOdwr)
            element->setCaptionVisible(false);
        grupy.at(QLatin1String(p.grupa))->addItem(element, 1);
    }
    // Added after the loop so that the "Dodaj" buttons stand behind the fields they serve.
    grupy.at(QStringLiteral("lcgRdz"))->addItem(bezEtykiety("lciRdzDodaj", btRdzDodaj));
    grupy.at(QStringLiteral("lcgRel"))->addItem(bezEtykiety("lciRelDodaj", btRelDodaj));
    jm->addItem(bezEtykiety("lciJm_Dodaj", btJm_Dodaj));
    // Family, element and the code toggle share one parent group, so section 6 can show or hide
    // them together under the name lcgRodzina.
    rodzina->addItem(grupy.at(QStringLiteral("lcgRdz")));
    rodzina->addItem(grupy.at(QStringLiteral("lcgRel")));
    rodzina->addItem(bezEtykiety("lciKod_Nazwa", btKod_Nazwa));
    g2->addItem(rodzina);
    g4->addItem(jm);
    m_edytory->imNiestanowy = new QLabel(QStringLiteral("(bez kontroli stanów)"));
    g3->addItem(bezEtykiety("imNiestanowy", m_edytory->imNiestanowy));
    m_edytory->ckCechy =
        vyn::views::Edytor<w::CheckBoxEdit>(QStringLiteral("ckCechy"), w::EditKind::CheckBox, [](w::EditProperties &e) {
            e.extra[QStringLiteral("Caption")] = QStringLiteral("Asortyment posiada cechy");
        });
    auto *cechy = new QLabel(QStringLiteral("Asortyment jednego rodzaju ale posiadający wiele odmian"));
    cechy->setFrameShape(QFrame::StyledPanel);
    auto *g5Wiersze = cat::Grupa("lcgCechy", LayoutGroup::Vertical);
    g5Wiersze->addItem(bezEtykiety("lciCechy", m_edytory->ckCechy));
    g5Wiersze->addItem(bezEtykiety("lciCechyOpis", cechy));
    g5->addItem(g5Wiersze);
    for (LayoutGroup *g : {g1, g2, g3, g4, g5})
        lcgMainControls->addItem(g);
    // The note starts hidden; section 17 and the handler of KONTROLUJ_STAN later make it follow
    // the box.
    pokaz("imNiestanowy", false);

    // Handlers.
    const auto klik = [this](QWidget *k, std::function<void()> obsluga) {
        // A control that is missing or is no EditorWidget is passed over without a message.
        if (auto *e = qobject_cast<w::EditorWidget *>(k))
            connect(e, &w::EditorWidget::valueChanged, this, [this, obsluga] {
                // Value changes made before the form is ready must not start the sections, which
                // read several controls at once.
                if (Utworzony)
                    obsluga();
            });
    };
    klik(m_edytory->ckCechy, [this] { ControlsDep(1); });
    klik(Kontrolka(QStringLiteral("OPAKOWANIE")), [this] { ControlsDep(1); });
    klik(Kontrolka(QStringLiteral("KONTROLUJ_STAN")), [this] { pokaz("imNiestanowy", zaznaczony("KONTROLUJ_STAN")); });
    // A new production group can change the families (15), the unit (16) and the stock box (17),
    // all of which depend on the group or on the type.
    klik(Kontrolka(QStringLiteral("FK_GPR")), [this] {
        for (const int s : {15, 16, 17})
            ControlsDep(s);
    });
    // The category also decides whether features are allowed, so section 2 runs here as well,
    // before the unit is taken over from the category.
    klik(Kontrolka(QStringLiteral("FK_KPR")), [this] {
        for (const int s : {2, 15, 16, 17})
            ControlsDep(s);
    });
    klik(Kontrolka(QStringLiteral("FK_RDZ")), [this] { ControlsDep(5); });
    klik(Kontrolka(QStringLiteral("FK_REL")), [this] { ControlsDep(5); });
    if (auto *kod = qobject_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("KOD"))))
        connect(kod, &w::EditorWidget::editingFinished, this, [this] { edKodExit(); });
    if (auto *gpu = qobject_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("FK_GPU"))))
        connect(gpu, &w::EditorWidget::buttonClicked, this, [this](int i) { cxButtonEdit1PropertiesButtonClick(i); });
}

QWidget *TfrPrdNowyEdc::Kontrolka(const QString &pole) const
{
    return m_edytory->Kontrolka(pole);
}

// Callers test the result for null, which lets ustawZrodla try both Lista and Wybor on the same
// column.
TvynComboBoxId2 *TfrPrdNowyEdc::Lista(const QString &pole) const
{
    return m_edytory->Lista(pole);
}

TvynEditId2 *TfrPrdNowyEdc::Wybor(const QString &pole) const
{
    return m_edytory->Wybor(pole);
}

// Binds the kPola controls to their columns, registers the links with the base form and then gives
// the look-ups their tables.
void TfrPrdNowyEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const PolePrdNowyEdc &p : kPola) {
        const QString kolumna = QLatin1String(p.kolumna);
        // A start value is worked out for look-ups alone; the other fields pass a null string.
        TvynDbControl2 *wiazanie = m_edytory->Wiazanie(kolumna, p.rodzaj, p.slownik ? start(p) : QString());
        const bool wlasna =
            kolumna == QLatin1String("KOD") || kolumna == QLatin1String("NAZWA") || kolumna == QLatin1String("FK_JM");
        // Length limits: 35 characters for the code, 100 for the name and 10 for the rest, which
        // hold keys or flags.
        const int dlugosc = kolumna == u"KOD" ? 35 : kolumna == u"NAZWA" ? 100 : 10;
        m[kolumna] = {wiazanie, wlasna ? cat::Tekst(p.etykieta) : kOpisPrdNowyEdc, dlugosc, p.edytowalne};
    }
    RejestrujKontrolki(&m);
    ustawZrodla();
}

void TfrPrdNowyEdc::ustawZrodla()
{
    // Turns column and value pairs into a condition through the table's own MakeWhere, so no SQL
    // is put together here.
    const auto warunek = [](TvynView *widok, std::initializer_list<std::pair<const char *, QString>> l) {
        TvynRecord r;
        for (const auto &[k, v] : l)
            r[QLatin1String(k)] = v;
        return widok->MakeWhere(&r, QString());
    };
    for (const PolePrdNowyEdc &p : kPola) {
        TvynTable *tabela = p.slownik ? vyn::views::Tabela(p.slownik) : nullptr;
        // Plain fields have no table, and a look-up whose table cannot be found is left without a
        // source.
        if (!tabela)
            continue;
        const QString kolumna = QLatin1String(p.kolumna);
        QString gdzie;
        // The production group list offers active rows marked as product groups: PRODUKT is 1 and
        // NIEAKTYWNY is 0. Families and elements start with the condition FK_GPR = 0, which
        // section 6 replaces once a group that uses families is chosen.
        if (kolumna == u"FK_GPR")
            gdzie = warunek(tabela, {{"PRODUKT", QStringLiteral("1")}, {"NIEAKTYWNY", QStringLiteral("0")}});
        else if (kolumna == u"FK_KPR")
            gdzie = warunek(tabela, {{"NIEAKTYWNY", QStringLiteral("0")}});
        else if (kolumna == u"FK_RDZ" || kolumna == u"FK_REL")
            gdzie = warunek(tabela, {{"FK_GPR", QStringLiteral("0")}});
        const QString pokaz =
            *p.pokaz ? QLatin1String(p.pokaz) : AppLog::FieldDbString(QStringLiteral("KOD"), QStringLiteral("NAZWA"));
        if (TvynComboBoxId2 *lista = Lista(kolumna))
            lista->SetView(tabela, pokaz, gdzie, QLatin1String(p.kolejnosc));
        // The picker field takes no condition and no order.
        if (TvynEditId2 *wybor = Wybor(kolumna))
            wybor->SetView(tabela, pokaz, QString());
    }
}

bool TfrPrdNowyEdc::zaznaczony(const char *pole) const
{
    return cat::Zaznaczony(qobject_cast<w::CheckBoxEdit *>(Kontrolka(QLatin1String(pole))));
}

void TfrPrdNowyEdc::zaznacz(const char *pole, bool stan)
{
    cat::Zaznacz(qobject_cast<w::CheckBoxEdit *>(Kontrolka(QLatin1String(pole))), stan);
}

// Finds a control (cbFk_Jm) or a layout item (lciFk_Gpr) by object name. Disabling an item also
// covers what lies inside it. An unknown name does nothing, so a misspelt one goes unnoticed.
void TfrPrdNowyEdc::wlacz(const char *element, bool stan)
{
    if (auto *e = findChild<QWidget *>(QLatin1String(element)))
        e->setEnabled(stan);
}

void TfrPrdNowyEdc::pokaz(const char *element, bool stan)
{
    LayoutGroup::setItemVisible(this, QLatin1String(element), stan);
}

// Climbs from the element to the form and stops at the first hidden ancestor. isHidden is used
// because isVisible stays false until the form itself is on screen, and BeforeShow already needs
// the answer. An unknown name gives false.
bool TfrPrdNowyEdc::Widoczny(const QString &element) const
{
    for (const QWidget *w = findChild<QWidget *>(element); w; w = w->parentWidget()) {
        if (w == this)
            return true;
        if (w->isHidden())
            return false;
    }
    return false;
}

// Reads the hidden box and not the radio button. The two can differ until typZPrzyciskow copies
// the buttons into the boxes.
bool TfrPrdNowyEdc::produkt() const
{
    return zaznaczony("PRODUKT_KONCOWY");
}

bool TfrPrdNowyEdc::usluga() const
{
    return zaznaczony("USLUGA");
}

// This one category leaves the unit free and allows features; section 14 also forces it on
// services.
bool TfrPrdNowyEdc::innaKategoria() const
{
    TvynComboBoxId2 *kpr = Lista(QStringLiteral("FK_KPR"));
    return kpr && kpr->GetId() == AppLog::System(QStringLiteral("KPR_INNE"));
}

// Counts the rows of the QComboBox inside the editor; a missing control counts as an empty list.
int TfrPrdNowyEdc::liczbaPozycji(const char *pole) const
{
    auto *combo = Kontrolka(QLatin1String(pole)) ? Kontrolka(QLatin1String(pole))->findChild<QComboBox *>() : nullptr;
    return combo ? combo->count() : 0;
}

// Reads a column from the row of the chosen production group. With no group the result is a null
// string: toInt() makes it 0, but a comparison with "0" is false, a difference that matters in
// section 17.
QString TfrPrdNowyEdc::wartoscGrupy(const char *kolumna) const
{
    TvynComboBoxId2 *gpr = Lista(QStringLiteral("FK_GPR"));
    return gpr && gpr->GetId() > 0 ? gpr->GetValue(QLatin1String(kolumna)).trimmed() : QString();
}

// Applies the limits that come from the caller's values and from permissions, and that do not
// change while the user works.
void TfrPrdNowyEdc::Ustawienia()
{
    // A missing, blank or "0" value counts as not given by the caller.
    const auto niezerowa = [this](const char *k) {
        const QString v = AppLog::vynValue(Wartosci, QLatin1String(k), QStringLiteral("0")).trimmed();
        return !v.isEmpty() && v != u'0';
    };
    // A product needs a production group, so the type cannot be chosen while that list is empty.
    rbProdukt->setEnabled(liczbaPozycji("FK_GPR") > 0);
    wlacz("lcgTypAsortymentu", !niezerowa("PRODUKT_KONCOWY") && !m_czesc);
    // A group preset by the caller is final: both the group and the category are locked.
    wlacz("lciFk_Gpr", !niezerowa("FK_GPR"));
    wlacz("lciFk_Kpr", !niezerowa("FK_GPR"));
    // The permission decides whether the part box shows. Section 11 reads this visibility and
    // clears CZESC when the box is hidden.
    pokaz("lciCzesc", LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_MCZ_DDJ"), QString()));
}

void TfrPrdNowyEdc::AfterCreate()
{
    Ustawienia();
    TxfrEdycja::AfterCreate();
    stxTytul->setText(QStringLiteral(" · KREATOR NOWEGO ASORTYMENTU · "));
    stxTytul->adjustSize();
}

// Brings the controls in line with the loaded record. Section 11 must come first: if
// PRODUKT_KONCOWY was loaded as 1 while rbSurowiec is still checked, it moves the radio button,
// whereas section 12 alone would copy the button over the box and lose the product type.
void TfrPrdNowyEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    for (const int s : {11, 12, 13, 14})
        ControlsDep(s);
    // Section 16 overwrites the unit of a simple item with the unit of its category. For an
    // existing simple record just the locking is repeated here, so the saved unit stays.
    if (IdRekordu.toInt() <= 0 || produkt() || usluga()) {
        ControlsDep(16);
    } else {
        wlacz("cbFk_Jm", innaKategoria());
        btJm_Dodaj->setEnabled(Kontrolka(QStringLiteral("FK_JM"))->isEnabled());
    }
    // Section 18 restores from the saved row what sections 2 and 12 may have cleared, and section
    // 19 comes last so its lock on the group stays.
    for (const int s : {17, 18, 19})
        ControlsDep(s);
}

// Copies the radio buttons into the two hidden boxes and runs the follow-up of those that changed.
// Both boxes are written before either follow-up, so the sections see the final type. Going from
// product to service changes both, and both follow-ups run, the product's first.
void TfrPrdNowyEdc::typZPrzyciskow()
{
    const bool bylProdukt = produkt(), bylaUsluga = usluga();
    zaznacz("PRODUKT_KONCOWY", rbProdukt->isChecked());
    zaznacz("USLUGA", rbUsluga->isChecked());
    if (bylProdukt != produkt())
        ckProdukt_KoncowyClick();
    if (bylaUsluga != usluga())
        ckUslugaClick();
}

// Each section recomputes one part of the form from the current controls. Sections call one
// another: 2 runs 1, 12 runs 2, 13 and 14 run 15, 15 runs 6, and 6 may run 5. These calls must not
// form a loop when a section is added.
void TfrPrdNowyEdc::ControlsDep(int sekcja)
{
    if (!Utworzony)
        return;
    // Taken on entry. Section 12 changes the type afterwards and therefore works it out again.
    const bool prosty = !produkt() && !usluga();
    const bool opakowania = AppLog::Konfiguracja(QStringLiteral("OPAKOWANIA")).trimmed() == u'1';
    TvynComboBoxId2 *rdz = Lista(QStringLiteral("FK_RDZ"));
    TvynComboBoxId2 *rel = Lista(QStringLiteral("FK_REL"));
    switch (sekcja) {
    case 1: wlacz("cbFk_Cgr", cat::Zaznaczony(m_edytory->ckCechy)); break;
    case 2: {
        // Features are open to a simple item in the KPR_INNE category, provided at least one
        // feature group exists. Otherwise the box is cleared before section 1 runs, so the feature
        // list is locked with it.
        const bool cechy = prosty && liczbaPozycji("FK_CGR") > 0 && innaKategoria();
        m_edytory->ckCechy->setEnabled(cechy);
        if (!cechy)
            cat::Zaznacz(m_edytory->ckCechy, false);
        ControlsDep(1);
        break;
    }
    case 3:
        // The code is proposed as the name while the name is empty, so a name the user has typed
        // stays.
        if (Kontrolki && Kontrolki->GetValueFromControl(QStringLiteral("NAZWA")).isEmpty())
            vyn::views::ProponujTekst(findChild<w::EditorWidget *>(QStringLiteral("edNazwa")),
                                      Kontrolki->GetValueFromControl(QStringLiteral("KOD")));
        break;
    case 5:
        // Joins family and element with a space: codes "A1" and "B2" give "A1 B2", and the names
        // are joined the same way. The previous code and name are overwritten, which is why the
        // toggle has to be pressed and the family block visible.
        if (btKod_Nazwa->isChecked() && Widoczny(QStringLiteral("lcgRodzina")) && rbProdukt->isChecked() && rdz && rel
            && Kontrolki) {
            Kontrolki->SetValueToControl(QStringLiteral("KOD"),
                                         rdz->GetValue(QStringLiteral("KOD")).trimmed() + u' '
                                             + rel->GetValue(QStringLiteral("KOD")).trimmed());
            Kontrolki->SetValueToControl(QStringLiteral("NAZWA"),
                                         rdz->GetValue(QStringLiteral("NAZWA")).trimmed() + u' '
                                             + rel->GetValue(QStringLiteral("NAZWA")).trimmed());
        }
        break;
    case 6: {
        const bool rodziny = produkt() && wartoscGrupy("RODZINY").toInt() != 0;
        pokaz("lcgRodzina", rodziny);
        if (!rodziny) {
            // An earlier group without families or elements may have locked the confirm button; a
            // type or group that needs none has to open it again.
            btZatwierdz->setEnabled(true);
            break;
        }
        TvynTable *tabRdz = vyn::views::Tabela(IDX("MI_RDZ"));
        TvynTable *tabRel = vyn::views::Tabela(IDX("MI_REL"));
        TvynComboBoxId2 *gpr = Lista(QStringLiteral("FK_GPR"));
        if (tabRdz && tabRel && rdz && rel && gpr) {
            // The lists are first narrowed to the chosen group and then set to the saved family
            // and element, because the change of condition comes with a new set of rows. For a new
            // record zapisany stays empty and both ids become 0.
            const TvynRecord grupa{{QStringLiteral("FK_GPR"), QString::number(gpr->GetId())}};
            rdz->ChangeWhere(tabRdz->MakeWhere(&grupa, QString()));
            rel->ChangeWhere(tabRel->MakeWhere(&grupa, QString()));
            TvynRecord zapisany;
            if (TvynTable *prd = vyn::views::Tabela(IDX("MI_PRD")); prd && IdRekordu.toInt() > 0)
                prd->SelectRecordPk(&zapisany, IdRekordu, true);
            rdz->ChangeId(zapisany[QStringLiteral("FK_RDZ")].toInt());
            rel->ChangeId(zapisany[QStringLiteral("FK_REL")].toInt());
        }
        if (liczbaPozycji("FK_RDZ") > 0 && liczbaPozycji("FK_REL") > 0) {
            if (Kontrolki && Kontrolki->GetValueFromControl(QStringLiteral("KOD")).isEmpty())
                ControlsDep(5);
            btZatwierdz->setEnabled(true);
        } else {
            // The message appears once after a product type is chosen. Clearing the flag keeps
            // later group changes quiet, while the confirm button stays locked until dodaj
            // supplies the missing rows.
            if (m_rodziny && AppIF)
                AppIF->Kom(BrakRodzin, vynKmn::kmnInformacja, 0);
            m_rodziny = false;
            btZatwierdz->setEnabled(false);
        }
        break;
    }
    case 11: {
        // setChecked does not emit clicked, so the flag that rbProduktClick would set is set here.
        if (produkt() && !rbProdukt->isChecked()) {
            rbProdukt->setChecked(true);
            m_rodziny = true;
        }
        wlacz("lciOpakowanie", prosty && opakowania);
        if (!prosty || !opakowania)
            zaznacz("OPAKOWANIE", false);
        // CZESC survives for a simple item whose part box is shown; in other cases it is cleared,
        // so that a hidden box cannot save a "1".
        if (Widoczny(QStringLiteral("lciCzesc")) && prosty)
            wlacz("lciCzesc", true);
        else
            zaznacz("CZESC", false);
        break;
    }
    case 12: {
        typZPrzyciskow();
        ControlsDep(2);
        // Worked out again, since typZPrzyciskow has just changed the type and prosty holds the
        // old one.
        const bool teraz = !produkt() && !usluga();
        m_edytory->stxProdukt->setText(cat::Tekst(kOpisy[produkt() ? 1 : usluga() ? 2 : 0]));
        if (!teraz) {
            wlacz("lciOpakowanie", false);
            wlacz("lciCzesc", false);
            zaznacz("OPAKOWANIE", false);
            zaznacz("CZESC", false);
        } else {
            wlacz("lciOpakowanie", opakowania);
            wlacz("lciCzesc", !m_czesc);
        }
        break;
    }
    case 13:
        // A product is placed in a production group, other items in a category. WczytajWartosci
        // later uses this visibility to decide which of the two keys is fixed.
        pokaz("lciFk_Gpr", produkt());
        pokaz("lciFk_Kpr", !produkt());
        ControlsDep(15);
        // Section 15 skips section 6 when the group list has just been hidden, so it is run
        // directly to hide the family block for an item that is no product.
        ControlsDep(6);
        break;
    case 14:
        // A service has no category of its own choice: it is set to KPR_INNE and locked.
        wlacz("cbFk_Kpr", !usluga());
        if (usluga())
            if (TvynComboBoxId2 *kpr = Lista(QStringLiteral("FK_KPR")))
                kpr->ChangeId(AppLog::System(QStringLiteral("KPR_INNE")));
        ControlsDep(15);
        break;
    case 15:
        if (Widoczny(QStringLiteral("lciFk_Gpr")))
            ControlsDep(6);
        break;
    case 16: {
        bool jm = true;
        // A simple item outside KPR_INNE takes its unit from the category: a category row with
        // FK_JM 7 sets the unit to 7 and locks the list and its button. In other cases the user
        // chooses the unit.
        if (prosty) {
            jm = innaKategoria();
            TvynComboBoxId2 *kpr = Lista(QStringLiteral("FK_KPR"));
            if (!jm && kpr)
                if (TvynComboBoxId2 *jednostka = Lista(QStringLiteral("FK_JM")))
                    jednostka->ChangeId(kpr->GetValue(QStringLiteral("FK_JM")).toInt());
        }
        wlacz("cbFk_Jm", jm);
        btJm_Dodaj->setEnabled(jm);
        break;
    }
    case 17: {
        QWidget *ck = Kontrolka(QStringLiteral("KONTROLUJ_STAN"));
        // A checked box means no stock keeping. A product takes it from its group, where
        // PELNA_PRODUKCJA "0" checks it and an absent group leaves it clear; a service is always
        // checked. Both are locked against the user.
        if (produkt()) {
            ck->setEnabled(false);
            zaznacz("KONTROLUJ_STAN", wartoscGrupy("PELNA_PRODUKCJA") == u'0');
        } else if (usluga()) {
            ck->setEnabled(false);
            zaznacz("KONTROLUJ_STAN", true);
        } else {
            // Read before the box is enabled. A check left by a service or a product stays when
            // the type goes back to simple, but an item opened as a part is always cleared.
            const bool wczesniej = !ck->isEnabled() && zaznaczony("KONTROLUJ_STAN");
            ck->setEnabled(!m_czesc);
            if (m_czesc)
                zaznacz("KONTROLUJ_STAN", false);
            else if (wczesniej)
                zaznacz("KONTROLUJ_STAN", true);
        }
        pokaz("imNiestanowy", zaznaczony("KONTROLUJ_STAN"));
        break;
    }
    case 18: {
        TvynRecord zapisany;
        if (TvynTable *prd = vyn::views::Tabela(IDX("MI_PRD")); prd && IdRekordu.toInt() > 0)
            prd->SelectRecordPk(&zapisany, IdRekordu, true);
        // ckCechy has no column, so a saved feature group is the sign that it was checked.
        if (zapisany[QStringLiteral("FK_CGR")].toInt() > 0)
            cat::Zaznacz(m_edytory->ckCechy, true);
        // Section 12 has already written USLUGA from the radio buttons, which did not know about
        // the service, so the type is taken from the saved row. The handler is called by hand
        // because setChecked emits no clicked.
        if (zapisany[QStringLiteral("USLUGA")].trimmed() == u'1' && !rbUsluga->isChecked()) {
            rbUsluga->setChecked(true);
            rbUslugaClick();
        }
        break;
    }
    case 19:
        // An existing record opened outside edit mode keeps its production group.
        if (IdRekordu.toInt() > 0 && !TrybEdycji)
            wlacz("lciFk_Gpr", false);
        break;
    // Reached by a number with no section, such as 4.
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                           + QStringLiteral("!"),
                       vynKmn::kmnBlad, 0);
    }
}

void TfrPrdNowyEdc::rbSurowiecClick()
{
    ControlsDep(12);
}

void TfrPrdNowyEdc::rbProduktClick()
{
    // Set before section 12, which can lead to section 6, where the flag allows the message about
    // missing families.
    m_rodziny = true;
    ControlsDep(12);
}

void TfrPrdNowyEdc::rbUslugaClick()
{
    ControlsDep(12);
}

void TfrPrdNowyEdc::ckProdukt_KoncowyClick()
{
    // The order matters: section 13 settles group and family before 16 and 17 read the unit and
    // the stock setting.
    for (const int s : {2, 13, 16, 17})
        ControlsDep(s);
}

void TfrPrdNowyEdc::ckUslugaClick()
{
    for (const int s : {2, 14, 16, 17})
        ControlsDep(s);
}

void TfrPrdNowyEdc::edKodExit()
{
    ControlsDep(3);
}

void TfrPrdNowyEdc::btKod_NazwaClick()
{
    // Releasing the toggle leaves the code and name as they are.
    if (btKod_Nazwa->isChecked())
        ControlsDep(5);
}

// Opens the edit form registered for the table with id "0", a new row, and the preset values, then
// selects the row in the list of the given field. The map is taken by value because the form
// receives a pointer to it.
void TfrPrdNowyEdc::dodaj(int identyfikator, const char *pole, TMapa wartosci)
{
    if (!AppIF)
        return;
    if (!AppIF->Edits.Exs(identyfikator)) {
        FunkcjaNiedostepna(QStringLiteral("[TfrPrdNowyEdc] formularz edycji dla indeksu %1").arg(identyfikator));
        return;
    }
    TMapa params;
    const int id = AppIF->Edits.Val(identyfikator)(identyfikator, false, QStringLiteral("0"), &params, &wartosci, this);
    // No positive id means no row to select.
    if (id <= 0)
        return;
    if (TvynComboBoxId2 *lista = Lista(QLatin1String(pole))) {
        // The list is read again first, since the new row is not yet among its items.
        lista->Fill();
        lista->ChangeId(id);
    }
    // A row added here may be the family or element that section 6 missed, so confirming is opened
    // without running that section again.
    if (!btZatwierdz->isEnabled() && liczbaPozycji("FK_RDZ") > 0 && liczbaPozycji("FK_REL") > 0)
        btZatwierdz->setEnabled(true);
}

void TfrPrdNowyEdc::btRdzDodajClick()
{
    TvynComboBoxId2 *gpr = Lista(QStringLiteral("FK_GPR"));
    // The new family is preset with the chosen production group; under any other group the
    // condition from section 6 would keep it out of the list.
    dodaj(IDX("MI_RDZ"), "FK_RDZ", {{QStringLiteral("FK_GPR"), QString::number(gpr ? gpr->GetId() : 0)}});
}

void TfrPrdNowyEdc::btRelDodajClick()
{
    TvynComboBoxId2 *gpr = Lista(QStringLiteral("FK_GPR"));
    dodaj(IDX("MI_REL"), "FK_REL", {{QStringLiteral("FK_GPR"), QString::number(gpr ? gpr->GetId() : 0)}});
}

void TfrPrdNowyEdc::btJm_DodajClick()
{
    dodaj(IDX("MI_JM"), "FK_JM", {});
}

void TfrPrdNowyEdc::cxButtonEdit1PropertiesButtonClick(int przycisk)
{
    TvynEditId2 *gpu = Wybor(QStringLiteral("FK_GPU"));
    // Button 0 is the one that opens the list; it starts at the current row through _@LOCATE.
    if (przycisk != 0 || !gpu || !AppIF)
        return;
    TMapa params{{QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                 {QStringLiteral("_@LOCATE"), QString::number(gpu->GetId())}};
    gpu->ChangeId(AppIF->fmLista(IDX("MI_GPU"), true, IDX("MI_GPU"), IDX("MI_GPU"), &params, this));
}

// Collects the values into a map of its own and replaces the caller's map at the end, so entries
// the caller had there are dropped. Columns are then adjusted to the type and to what is visible.
void TfrPrdNowyEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TMapa m;
    TxfrEdycja::WczytajWartosci(&m);
    // The box says "no stock control" while the column says "control stock", so a checked box is
    // written as "0".
    m[QStringLiteral("KONTROLUJ_STAN")] = zaznaczony("KONTROLUJ_STAN") ? QStringLiteral("0") : QStringLiteral("1");
    // try_emplace leaves a value that is already present, here and for the template flag and the
    // fiscal name below.
    m.try_emplace(QStringLiteral("NOWY"), QStringLiteral("1"));
    // A visible group list means a product: its category is fixed to KPR_INNE. Otherwise the group
    // is fixed to GPR_ND, so whatever the hidden list still holds is not written.
    if (Widoczny(QStringLiteral("lciFk_Gpr"))) {
        m[QStringLiteral("FK_KPR")] = QString::number(AppLog::System(QStringLiteral("KPR_INNE")));
        m.try_emplace(QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"), wartoscGrupy("PRODUKT_DEFINIOWALNY"));
    } else {
        m[QStringLiteral("FK_GPR")] = QString::number(AppLog::System(QStringLiteral("GPR_ND")));
    }
    if (!Widoczny(QStringLiteral("lcgRodzina"))) {
        // The hidden family lists may still hold rows, so their keys are taken out.
        m.erase(QStringLiteral("FK_RDZ"));
        m.erase(QStringLiteral("FK_REL"));
    }
    // The fiscal name is the first 40 characters of the name, so a name of 100 characters loses
    // its last 60 there.
    m.try_emplace(QStringLiteral("NAZWA_FISKALNA"), m[QStringLiteral("NAZWA")].left(40));
    // The feature list is disabled but not emptied when the box is cleared, so its key is replaced
    // by null.
    if (!cat::Zaznaczony(m_edytory->ckCechy))
        m[QStringLiteral("FK_CGR")] = AppLog::kNull;
    // Products are kept in batches and get the MGZ_PRODUKCYJNY warehouse; for other types no
    // warehouse is set here.
    m[QStringLiteral("PARTIE_MAGAZYNOWE")] = produkt() ? QStringLiteral("1") : QStringLiteral("0");
    if (produkt())
        m[QStringLiteral("FK_MGZ")] = QString::number(AppLog::System(QStringLiteral("MGZ_PRODUKCYJNY")));
    *wartosci = m;
}
