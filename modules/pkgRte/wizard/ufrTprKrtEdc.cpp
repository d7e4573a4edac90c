// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTprKrtEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uBomSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogTpr.h"
#include "uRteKontrolki.h"
#include "uRtePomoc.h"
#include "uRteWykresEtapow.h"
#include "ufmRcpTree.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynPropozycja.h"
#include "uvynTable.h"
#include "uvynFrame.h"
#include "uxfmListaBazowa.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace w = vyn::widgets;

namespace {

const QString kPustyKod = QStringLiteral("Pole 'Kod' nie może być puste!");
const QString kPustaGrupa = QStringLiteral("Pole 'Grupa produktowa' nie może być puste!");
const QString kKodIstnieje = QStringLiteral("Wpisany kod już istnieje!");
const QString kBrakEtapu = QStringLiteral("Technologia musi posiadać przynajmniej jeden etap!");
const QString kNazwa = QStringLiteral("NAZWA");
const QString kWielkoscPartii = QStringLiteral("DOMYSLNA_WIELKOSC_PARTII");
const QString kFkGpr = QStringLiteral("FK_GPR");
constexpr int kSzerokoscRamki = 729;
constexpr int kWysokoscRamki = 245;

struct OpisStrony
{
    const char *nazwa;
    const char *tytul;
};
constexpr OpisStrony kStrony[] = {{"lcgTechnologia", "Technologia"},
                                  {"lcgEtapy", "Etapy"},
                                  {"lcgReceptury", "Receptury"},
                                  {"lcgProdukt", "Produkt"},
                                  {"lcgKoniec", "Koniec"}};

QPushButton *przycisk(const char *nazwa, const char *tekst)
{
    auto *b = new QPushButton(QString::fromUtf8(tekst));
    b->setObjectName(QLatin1String(nazwa));
    return b;
}

QLabel *etykieta(const char *nazwa, QWidget *rodzic)
{
    auto *l = new QLabel(rodzic);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// The row's count of the identifier's table under one equality.
int ileWierszy(const char *identyfikator, const QString &kolumna, int wartosc)
{
    TvynTable *t = AppIF ? vyn::views::Tabela(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
    if (!t || wartosc <= 0)
        return 0;
    const TvynConditions warunek{{kolumna, rte::Rowne(QString::number(wartosc))}};
    return std::max(0, t->RecordCount(t->MakeWhere(&warunek, QString())));
}

}   // namespace

TfrTprKrtEdc::TfrTprKrtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frTprKrtEdc"));
    lcgMainControls->addItem(zbudujOpisy());
    zbudujStrony();
    lcgMainControls->addItem(zbudujNawigacje());
    vyn::views::TytulFormularza(*this, QStringLiteral(" · KREATOR TECHNOLOGII · "));
}

TfrTprKrtEdc::~TfrTprKrtEdc() = default;

QWidget *TfrTprKrtEdc::zbudujOpisy()
{
    paOpisy = new QWidget;
    paOpisy->setObjectName(QStringLiteral("paOpisy"));
    auto *uklad = new QHBoxLayout(paOpisy);
    uklad->setContentsMargins(4, 2, 4, 2);
    laTechnologia = etykieta("laTechnologia", paOpisy);
    laIloscEtapow = etykieta("laIloscEtapow", paOpisy);
    laReceptura = etykieta("laReceptura", paOpisy);
    laProdukt = etykieta("laProdukt", paOpisy);
    uklad->addWidget(laTechnologia);
    for (QLabel *l : {laIloscEtapow, laReceptura, laProdukt}) {
        auto *separator = etykieta("laSeparator", paOpisy);
        separator->setText(QStringLiteral("|"));
        m_separatory.push_back(separator);
        uklad->addWidget(separator);
        uklad->addWidget(l);
    }
    uklad->addStretch();
    paOpisy->hide();
    return paOpisy;
}

void TfrTprKrtEdc::zbudujStrony()
{
    using rte::DodajPozycje;
    using vyn::views::Edytor;
    lcgStrony = new w::LayoutGroup(QStringLiteral("lcgStrony"), w::LayoutGroup::Vertical);
    lcgMainControls->addItem(lcgStrony, 1);
    lcgStrony->setMinimumWidth(kSzerokoscRamki + 16);   // the embedded frames' width
    for (const OpisStrony &s : kStrony) {
        auto *g = new w::LayoutGroup(QLatin1String(s.nazwa), w::LayoutGroup::Vertical);
        g->setCaption(QString::fromUtf8(s.tytul));
        lcgStrony->addItem(g, 1);
        m_strony.push_back(g);
    }

    // The header with the code's check beside the code.
    edTprKod = Edytor<w::TextEdit>(QStringLiteral("edTprKod"), w::EditKind::Text);
    edTprKod->setMaxLength(35);
    auto *kodZeSprawdzeniem = new QWidget;
    auto *wiersz = new QHBoxLayout(kodZeSprawdzeniem);
    wiersz->setContentsMargins(0, 0, 0, 0);
    imKodOk = etykieta("imKodOk", kodZeSprawdzeniem);
    imKodOk->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    imKodBlad = etykieta("imKodBlad", kodZeSprawdzeniem);
    imKodBlad->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
    laKodKomunikatError = etykieta("laKodKomunikatError", kodZeSprawdzeniem);
    laKodKomunikatError->setStyleSheet(QStringLiteral("color: red;"));
    wiersz->addWidget(edTprKod, 1);
    for (QLabel *l : {imKodOk, imKodBlad, laKodKomunikatError}) {
        wiersz->addWidget(l);
        l->hide();
    }
    edTprNazwa = Edytor<w::TextEdit>(QStringLiteral("edTprNazwa"), w::EditKind::Text);
    edTprNazwa->setMaxLength(100);
    cbFk_Gpr = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpr"), w::EditKind::ComboBox);
    auto *grupaZPrzyciskiem = new QWidget;
    auto *wierszGrupy = new QHBoxLayout(grupaZPrzyciskiem);
    wierszGrupy->setContentsMargins(0, 0, 0, 0);
    btDodajGrupe = przycisk("btDodajGrupe", "+");
    btDodajGrupe->setToolTip(QStringLiteral("Dodaj grupę produktów"));
    wierszGrupy->addWidget(cbFk_Gpr, 1);
    wierszGrupy->addWidget(btDodajGrupe);
    ceDomyslaWielkoscPartii = vyn::views::Kalkulator(QStringLiteral("ceDomyslaWielkoscPartii"), "cxerIlosc");
    ceDomyslaWielkoscPartii->setText(rte::kZero);
    ckNormy_Czasowe = rte::PoleWyboru("ckNormy_Czasowe", "Definiuj normy czasowe dla receptur produktów");
    ckNormy_Czasowe->setValue(true);
    w::LayoutGroup *naglowek = m_strony[Technologia];
    DodajPozycje(naglowek, "TprKod", "Kod technologii", kodZeSprawdzeniem);
    DodajPozycje(naglowek, "TprNazwa", "Nazwa technologii", edTprNazwa);
    DodajPozycje(naglowek, "Fk_Gpr", "Grupa produktów", grupaZPrzyciskiem);
    DodajPozycje(naglowek, "DomyslaWielkoscPartii", "Domyślna wielkość partii", ceDomyslaWielkoscPartii);
    DodajPozycje(naglowek, "Normy_Czasowe", "", ckNormy_Czasowe);

    // The stages with their chart, hidden until the first stage.
    btDodajEtap = przycisk("btDodajEtap", "Dodaj etap");
    m_strony[Etapy]->addItem(btDodajEtap);
    lcgWykres = new w::LayoutGroup(QStringLiteral("lcgWykres"), w::LayoutGroup::Vertical);
    m_strony[Etapy]->addItem(lcgWykres, 1);
    wykres = new TRteWykresEtapow(TRteWariantWykresu::Kreator, this);
    rte::MiejsceListy(lcgWykres, "lciWykres")->setControl(wykres);

    btDodajRecepture = przycisk("btDodajRecepture", "Dodaj Recepturę");
    m_strony[Receptury]->addItem(btDodajRecepture);
    rte::MiejsceListy(m_strony[Receptury], "lciDrzewoReceptur");
    btProdukt = przycisk("btProdukt", "Dodaj produkt");
    m_strony[Produkt]->addItem(btProdukt);
    btWybierzProdukt = przycisk("btWybierzProdukt", "Wybierz produkt");
    m_strony[Produkt]->addItem(btWybierzProdukt);
    rte::MiejsceListy(m_strony[Produkt], "lciListaReceptur");

    laKoniec = etykieta("laKoniec", this);
    QFont pogrubiona(QStringLiteral("Tahoma"));
    pogrubiona.setBold(true);
    pogrubiona.setPixelSize(20);
    laKoniec->setFont(pogrubiona);
    const QString wciecie(10, u' ');
    laKoniec->setText(QStringLiteral("TWORZENIE TECHNOLOGII ZOSTAŁO ZAKOŃCZONE POMYŚLNIE \n\n") + wciecie
                      + QStringLiteral("- Jeśli chcesz zapisać kliknij ZATWIERDŹ \n\n") + wciecie
                      + QStringLiteral("- Jeśli nie chcesz zapisać kliknij ANULUJ\n\n") + wciecie
                      + QStringLiteral("- Jeśli chcesz edytować technologię kliknij WSTECZ"));
    m_strony[Koniec]->addItem(laKoniec, 1);

    connect(edTprKod, &w::EditorWidget::editingFinished, this, &TfrTprKrtEdc::edTprKodExit);
    connect(btDodajGrupe, &QPushButton::clicked, this, &TfrTprKrtEdc::btDodajGrupeClick);
    connect(btDodajEtap, &QPushButton::clicked, this, &TfrTprKrtEdc::btDodajEtapClick);
    connect(btDodajRecepture, &QPushButton::clicked, this, &TfrTprKrtEdc::btDodajReceptureClick);
    connect(btProdukt, &QPushButton::clicked, this, &TfrTprKrtEdc::btProduktClick);
    connect(btWybierzProdukt, &QPushButton::clicked, this, &TfrTprKrtEdc::btWybierzProduktClick);
}

QWidget *TfrTprKrtEdc::zbudujNawigacje()
{
    auto *pasek = new QWidget;
    pasek->setObjectName(QStringLiteral("paNawigacja"));
    auto *uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(4, 2, 4, 2);
    btWstecz = przycisk("btWstecz", "Wstecz");
    btDalej = przycisk("btDalej", "Dalej");
    uklad->addWidget(btWstecz);
    uklad->addStretch();
    uklad->addWidget(btDalej);
    connect(btWstecz, &QPushButton::clicked, this, &TfrTprKrtEdc::btWsteczClick);
    connect(btDalej, &QPushButton::clicked, this, &TfrTprKrtEdc::btDalejClick);
    return pasek;
}

// ---- creation ----

void TfrTprKrtEdc::AfterCreate()
{
    m_grupa = std::make_unique<TvynComboBoxId2>(cbFk_Gpr, rte::kZero, false);
    if (AppIF)
        m_grupa->SetView(vyn::views::Tabela(IDX("MI_GPR")), rte::kKod,
                         QStringLiteral(" WHERE PRODUKT = 1 AND NIEAKTYWNY = 0"), rte::kKod);
    // No group chosen until the user picks one.
    if (auto *lista = qobject_cast<QComboBox *>(cbFk_Gpr->inputWidget()))
        lista->setCurrentIndex(-1);
    UstawTytul(Params);
    PrzebudujUklad();
    Action(Technologia);
    SetFormWeightAndHeight();
    Utworzony = true;
}

void TfrTprKrtEdc::BeforeShow()
{}

void TfrTprKrtEdc::WczytajWartosci(TMapa *wartosci)
{
    if (wartosci)
        wartosci->clear();
}

// ---- pages ----

void TfrTprKrtEdc::btDalejClick()
{
    m_kierunekWprzod = true;
    Action(std::min(m_strona + 1, int(Koniec)));
}

void TfrTprKrtEdc::btWsteczClick()
{
    m_kierunekWprzod = false;
    Action(std::max(m_strona - 1, int(Technologia)));
}

void TfrTprKrtEdc::Action(int strona)
{
    // Without the recipes' right the recipe page is passed in the direction of travel (before its
    // entry work, so that the page reached does its own).
    if (strona == Receptury
        && !LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_RCP"), QStringLiteral("UPRAWNIENIA_MODULY")))
        strona = m_kierunekWprzod ? Produkt : Etapy;
    m_strona = strona;
    ControlsDep(m_strona);
    pokazStrony();
}

void TfrTprKrtEdc::pokazStrony()
{
    for (int i = 0; i < int(m_strony.size()); ++i)
        m_strony[std::size_t(i)]->setVisible(i == std::max(m_strona, int(Technologia)));
    const int etapy = SprawdzIloscEtapow();
    lcgWykres->setVisible(m_strona == Etapy && etapy > 0);
    btDalej->setVisible(m_strona != Koniec && !(m_strona == Etapy && etapy == 0));
    if (m_strona == Etapy && etapy > 0)
        SetFormWeightAndHeight();
    if (m_strona == Receptury && m_drzewo)
        m_drzewo->cxdbtlMain->fullExpand();
    UstawOpisy();
}

// The list frame of identifier n made in the page's item, 729 x 245; null when it is not registered.
TvynFrame *TfrTprKrtEdc::osadz(const char *miejsce, int n, int log, int sql, TMapa params)
{
    auto *element = findChild<w::LayoutItem *>(QLatin1String(miejsce));
    TvynFrame *ramka = AppIF && element ? AppIF->fmLista(n, log, sql, &params, element) : nullptr;
    if (ramka) {
        ramka->resize(kSzerokoscRamki, kWysokoscRamki);
        element->setControl(ramka);
    }
    return ramka;
}

void TfrTprKrtEdc::ControlsDep(int strona)
{
    switch (strona) {
    case Etapy:
        if (m_technologia == 0) {
            if (!sprawdzNaglowek())
                return;
            if (SprawdzUnikalnoscTechnologii(kod())) {
                informacja(kKodIstnieje);
                --m_strona;
                return;
            }
            if (!UtworzTechnologie())
                --m_strona;
        } else if (m_technologia > 0 && sprawdzNaglowek()) {
            SprawdzZmianyWTechnologii();
        }
        return;
    case Receptury:
        if (SprawdzIloscEtapow() < 1) {
            informacja(kBrakEtapu);
            --m_strona;
            return;
        }
        if (!m_drzewo) {
            const int n = IDX("MI_RCP_TREE");
            m_drzewo = qobject_cast<TfmRcpTree *>(
                osadz("lciDrzewoReceptur", n, n, n, {{rte::kFkTpr, QString::number(m_technologia)}}));
        }
        if (m_drzewo)
            m_drzewo->Refresh(0);
        return;
    case Produkt:
        if (!m_lista)
            m_lista = qobject_cast<TxfmListaBazowa *>(osadz(
                "lciListaReceptur", IDX("MI_RCPWSZ"), -1, IDX("MI_RCP"),
                {{QStringLiteral("_@HIDE_BUTTONS"), rte::kJeden},
                 {QStringLiteral("_@MULTISELECT"), rte::kJeden},
                 {QStringLiteral("_@NO_DETAILS"), rte::kJeden},
                 {QStringLiteral("RECEPTURY_W_TECHNOLOGII"), rte::kJeden},
                 {rte::kFkTpr, QString::number(m_technologia)},
                 {rte::kParametrTytulu,
                  QStringLiteral(" · WYBIERZ RECEPTURY Z KLAWISZEM 'CTRL', DLA KTÓRYCH CHCESZ DODAĆ PRODUKT · ")}}));
        if (m_lista)
            m_lista->Refresh(0);
        return;
    default: return;
    }
}

// The code and the group given, else the message and one page back.
bool TfrTprKrtEdc::sprawdzNaglowek()
{
    const QString *blad = kod().isEmpty() ? &kPustyKod : grupa() <= 0 ? &kPustaGrupa : nullptr;
    if (!blad)
        return true;
    informacja(*blad);
    --m_strona;
    return false;
}

QString TfrTprKrtEdc::kod() const
{
    return edTprKod->text().trimmed();
}

QString TfrTprKrtEdc::nazwa() const
{
    return edTprNazwa->text().trimmed();
}

int TfrTprKrtEdc::grupa() const
{
    return m_grupa ? m_grupa->GetId() : 0;
}

void TfrTprKrtEdc::informacja(const QString &tekst) const
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja, 3);
}

// ---- the technology ----

bool TfrTprKrtEdc::SprawdzUnikalnoscTechnologii(const QString &kodTechnologii)
{
    TAppMapa p{{rte::kKod, kodTechnologii}}, wynik;
    return TLog::OperacjaObiektu(IDX("MI_TPR"), LogTpr::sSprawdzUnikalnosc, &p, this, 0, &wynik) != 0;
}

bool TfrTprKrtEdc::UtworzTechnologie()
{
    // The header is the technology's add: a user without its right keeps the header page.
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_TPR")) : nullptr;
    if (!log || log->Prawo(TLog::Polecenie::Dodaj, rte::kZero) <= 0)
        return false;
    TAppMapa wartosci{{rte::kKod, kod()},
                      {kNazwa, nazwa()},
                      {kWielkoscPartii, ceDomyslaWielkoscPartii->text()},
                      {kFkGpr, QString::number(grupa())},
                      {QStringLiteral("NORMY_CZASOWE"), ckNormy_Czasowe->value().toBool() ? rte::kJeden : rte::kZero}};
    QString pole;
    m_technologia = log->Zapisz(false, rte::kZero, pole, &wartosci, false, false);
    return true;
}

void TfrTprKrtEdc::SprawdzZmianyWTechnologii()
{
    TvynTable *tabela = AppIF ? vyn::views::Tabela(IDX("MI_TPR")) : nullptr;
    TAppMapa zapisany;
    if (!tabela || tabela->SelectRecordPk(&zapisany, QString::number(m_technologia), true) <= 0 || zapisany.empty())
        return;
    TvynRecord zmiany;
    if (AppLog::vynValue(&zapisany, rte::kKod) != kod()) {
        if (SprawdzUnikalnoscTechnologii(kod())) {
            informacja(kKodIstnieje);
            --m_strona;
        } else {
            zmiany[rte::kKod] = kod();
        }
    }
    if (AppLog::vynValue(&zapisany, kNazwa) != nazwa())
        zmiany[kNazwa] = nazwa();
    const QString partia = ceDomyslaWielkoscPartii->text();
    if (AppLog::vynValue(&zapisany, kWielkoscPartii) != partia.trimmed())
        zmiany[kWielkoscPartii] = partia;
    if (AppLog::vynValue(&zapisany, kFkGpr).toInt() != grupa())
        zmiany[kFkGpr] = QString::number(grupa());
    if (zmiany.empty()
        || AppIF->Kom(QStringLiteral("Wprowadzono zmiany w technologii. Czy zapisać?"), vynKmn::kmnOstrzezenie)
            == vynKmn::odpNie)
        return;
    QString pole;
    tabela->UpdatePk(&zmiany, pole, QString::number(m_technologia), false, false);
}

void TfrTprKrtEdc::edTprKodExit()
{
    if (nazwa().isEmpty())
        vyn::views::ProponujTekst(edTprNazwa, kod());
    SprawdzPoprawnosc();
}

void TfrTprKrtEdc::SprawdzPoprawnosc()
{
    const bool pusty = kod().isEmpty();
    const bool zajety = !pusty && SprawdzUnikalnoscTechnologii(kod());
    imKodOk->setVisible(!pusty && !zajety);
    imKodBlad->setVisible(pusty || zajety);
    laKodKomunikatError->setVisible(true);
    laKodKomunikatError->setText(pusty        ? QStringLiteral("Pole 'Kod' nie może być puste")
                                     : zajety ? kKodIstnieje
                                              : QString());
}

int TfrTprKrtEdc::SprawdzIloscEtapow() const
{
    return ileWierszy("MI_TOP", rte::kFkTpr, m_technologia);
}

int TfrTprKrtEdc::SprawdzIloscReceptur() const
{
    return ileWierszy("MI_RCP", rte::kFkTpr, m_technologia);
}

void TfrTprKrtEdc::UstawOpisy()
{
    if (m_strona < Etapy)
        return;
    paOpisy->show();
    laTechnologia->setText(QStringLiteral("TECHNOLOGIA: ") + edTprKod->text());
    QString kodProduktu;
    if (TvynTable *produkty = m_produkt > 0 && AppIF ? vyn::views::Tabela(IDX("MI_PRD")) : nullptr)
        produkty->SelectFieldPk(kodProduktu, rte::kKod, QString::number(m_produkt));
    const struct
    {
        QLabel *etykieta;
        QString tekst;
        bool widoczna;
    } opisy[] = {
        {laIloscEtapow, QStringLiteral("ILOŚĆ ETAPÓW: %1").arg(SprawdzIloscEtapow()), SprawdzIloscEtapow() > 0},
        {laReceptura, QStringLiteral("ILOŚĆ RECEPTUR: %1").arg(SprawdzIloscReceptur()), SprawdzIloscReceptur() > 0},
        {laProdukt, QStringLiteral("PRODUKT: ") + kodProduktu, m_produkt > 0}};
    for (std::size_t i = 0; i < std::size(opisy); ++i) {
        opisy[i].etykieta->setText(opisy[i].tekst);
        opisy[i].etykieta->setVisible(opisy[i].widoczna);
        m_separatory[i]->setVisible(opisy[i].widoczna);
    }
}

// ---- stages, recipes, groups, products ----

void TfrTprKrtEdc::RefreshGant()
{
    wykres->RefreshGant(m_technologia);
}

void TfrTprKrtEdc::btDodajEtapClick()
{
    TAppMapa puste, wybor{{rte::kFkTpr, QString::number(m_technologia)}};
    if (!AppIF || AppIF->Dialog(IDX("DI_OTC_KRT"), &puste, &wybor, this) <= 0)
        return;
    TAppMapa params{{QStringLiteral("ID_TPR"), QString::number(m_technologia)},
                    {QStringLiteral("ID_OTC"), AppLog::vynValue(&wybor, QStringLiteral("ID_OTC"), rte::kZero)}};
    if (SprawdzIloscEtapow() == 0)
        params[QStringLiteral("UKRYJ_POPRZEDNIKI")] = rte::kJeden;
    TAppMapa wartosci;
    if (TLog *etapy = AppIF->Logs.Val(IDX("MI_TOP")))
        etapy->Dodaj(&params, &wartosci, this);
    RefreshGant();
    pokazStrony();
}

void TfrTprKrtEdc::btDodajReceptureClick()
{
    TAppMapa p{{rte::kFkTpr, QString::number(m_technologia)}}, wynik;
    TLog::OperacjaObiektu(IDX("MI_TPR"), LogTpr::sDodajRecepture, &p, this, 0, &wynik);
    if (m_drzewo)
        m_drzewo->Refresh(0);
    pokazStrony();
}

void TfrTprKrtEdc::btDodajGrupeClick()
{
    TLog *grupy = AppIF ? AppIF->Logs.Val(IDX("MI_GPR")) : nullptr;
    if (!grupy)
        return;
    TAppMapa wartosci, params;
    const int nowa = grupy->Dodaj(&params, &wartosci, this);
    if (nowa <= 0 || !m_grupa)
        return;
    m_grupa->Fill();
    m_grupa->ChangeId(nowa);
}

void TfrTprKrtEdc::DodajProdukt()
{
    if (!m_lista)
        return;
    TLog *produkty = AppIF ? AppIF->Logs.Val(IDX("MI_PRD")) : nullptr;
    if (!produkty)
        return;
    TAppMapa wartosci{{kFkGpr, QString::number(grupa())}, {QStringLiteral("PRODUKT_KONCOWY"), rte::kJeden}};
    TAppMapa params{{QStringLiteral("_@PK_LIST_RCP"), m_lista->IdZaznaczonychRekordow()},
                    {QStringLiteral("PRODUKT_Z_KREATORA_TECHNOLOGII"), rte::kJeden}};
    m_produkt = produkty->Dodaj(&params, &wartosci, this);
    if (m_produkt <= 0)
        return;
    m_produkty << QString::number(m_produkt);
    m_lista->Refresh(0);
    pokazStrony();
}

void TfrTprKrtEdc::WybierzProdukt()
{
    if (!m_lista || !AppIF)
        return;
    const QString receptury = m_lista->IdZaznaczonychRekordow();
    if (receptury.isEmpty()) {
        informacja(QStringLiteral("Należy zaznaczyć receptury, dla których ma być wybrany produkt."));
        return;
    }
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), rte::kJeden}, {QStringLiteral("_@DISABLE_EDITING"), rte::kJeden}};
    const int produkt = vyn::views::Wybierz(IDX("MI_PRD"), wybor, this);
    if (produkt <= 0)
        return;
    TAppMapa p{{QStringLiteral("FK_PRD"), QString::number(produkt)}, {QStringLiteral("_@PK_LIST_RCP"), receptury}},
        wynik;
    if (TLog::OperacjaObiektu(IDX("MI_RCP"), sloty::rcp::kPrzypiszProdukt, &p, this, 0, &wynik) <= 0)
        return;
    m_produkt = produkt;
    m_lista->Refresh(0);
    pokazStrony();
}

// ---- finishing ----

int TfrTprKrtEdc::Zatwierdz()
{
    if (m_technologia == 0) {
        informacja(QStringLiteral("Należy najpierw stworzyć technologię!"));
        return 0;
    }
    if (SprawdzIloscEtapow() < 1) {
        informacja(kBrakEtapu);
        return 0;
    }
    return m_technologia;
}

void TfrTprKrtEdc::reject()
{
    if (AppIF->Kom(QStringLiteral("Czy chcesz zamknąć kreator ? "), vynKmn::kmnOstrzezenie) == vynKmn::odpNie)
        return;
    AnulujZmiany();
    Wynik = 0;
    Zamknij(QDialog::Rejected);
}

void TfrTprKrtEdc::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (isVisible())
        reject();
}

// What the wizard made, removed: its products, the technology's recipes (their components, norms
// and waste go with them), its stages' attachments, then the technology with its stages and links.
int TfrTprKrtEdc::AnulujZmiany()
{
    if (m_technologia <= 0 || !AppIF)
        return 0;
    const QString technologia = QString::number(m_technologia);
    const TvynConditions warunek{{rte::kFkTpr, rte::Rowne(technologia)}};
    if (TvynTable *receptury = vyn::views::Tabela(IDX("MI_RCP")))
        receptury->DeleteWhere(receptury->MakeWhere(&warunek, QString()));
    if (TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD")))
        for (const QString &produkt : std::as_const(m_produkty))
            produkty->DeletePk(produkt);
    const int top = IDX("MI_TOP");
    TLog *etapy = AppIF->Logs.Val(top);
    TvynTable *tabelaEtapow = vyn::views::Tabela(top);
    if (etapy && tabelaEtapow) {
        TvynRecordSet wiersze;
        tabelaEtapow->SelectRecordSet(&wiersze, tabelaEtapow->MakeWhere(&warunek, QString()), QString(), true);
        for (const TvynRecord &w : wiersze)
            etapy->UsunZalaczniki(AppLog::vynValue(&w, QStringLiteral("ID")), QString::number(top));
    }
    TvynTable *technologie = vyn::views::Tabela(IDX("MI_TPR"));
    return technologie ? technologie->DeletePk(technologia) : 0;
}
