// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTprEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uRteKontrolki.h"
#include "uRtePomoc.h"
#include "uRteWykresEtapow.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>

namespace w = vyn::widgets;

TfrTprEdc::TfrTprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using rte::DodajPozycje;
    using vyn::views::Edytor;
    setObjectName(QStringLiteral("frTprEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbFk_Gpr = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpr"), w::EditKind::ComboBox);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    ckNormy_Czasowe = rte::PoleWyboru("ckNormy_Czasowe", "Definiuj normy czasowe dla receptur produktów");
    edDomyslnaWielkoscPartii = vyn::views::Kalkulator(QStringLiteral("edDomyslnaWielkoscPartii"), "cxerIlosc");
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    DodajPozycje(lcgMainHeaderControls, "Kod", "Kod", edKod);
    DodajPozycje(lcgMainHeaderControls, "Fk_Gpr", "Technologia dla grupy", cbFk_Gpr);

    auto *operacje = new w::LayoutGroup(QStringLiteral("lcgOperacje"), w::LayoutGroup::Vertical);
    operacje->setCaption(QStringLiteral("Operacje technologiczne"));
    lcgMainControls->addItem(operacje, 1);
    DodajPozycje(operacje, "Nazwa", "Nazwa", edNazwa);
    DodajPozycje(operacje, "Normy_Czasowe", "Normy czasowe", ckNormy_Czasowe);
    DodajPozycje(operacje, "DomyslnaWielkoscPartii", "Domyślna wielkość partii", edDomyslnaWielkoscPartii);
    lcgZakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    operacje->addItem(lcgZakladki, 1);
    rte::MiejsceListy(rte::Zakladka(lcgZakladki, "lcgEtapy", "Operacje technologiczne"), "lciEtapy");
    vyn::views::Pozycja(rte::Zakladka(lcgZakladki, "lcgOpis", "Opis"), QStringLiteral("Opis"), QString(), meOpis)
        ->setCaptionVisible(false);
    w::LayoutItem *miejsce =
        rte::MiejsceListy(rte::Zakladka(lcgZakladki, "lcgWizualizacja", "Wizualizacja"), "lciWizualizacja");
    wykres = new TRteWykresEtapow(TRteWariantWykresu::Formularz, this);
    miejsce->setControl(wykres);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA TECHNOLOGII PRODUKCJI · ")
                                       : QStringLiteral(" · NOWA TECHNOLOGIA PRODUKCJI · "));
    if (QTabWidget *zakladki = lcgZakladki->tabs())
        connect(zakladki, &QTabWidget::tabBarClicked, this, [this, zakladki](int i) {
            if (zakladki->tabText(i) == QStringLiteral("Wizualizacja"))
                lciWizualizacjaCaptionClick();
        });
}

TfrTprEdc::~TfrTprEdc() = default;

void TfrTprEdc::PrzypiszKontrolki()
{
    const QString opis = rte::kOpisPola;
    m_grupa = new TvynComboBoxId2(cbFk_Gpr, QString(), false);
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("FK_GPR")] = {m_grupa, opis, 10, true};
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), opis, 100, true};
    m[QStringLiteral("NORMY_CZASOWE")] = {new TvynDbControl2(ckNormy_Czasowe, &TAppInterface::CheckBoxStd, false), opis,
                                          10, true};
    m[QStringLiteral("DOMYSLNA_WIELKOSC_PARTII")] = {new TvynDbControl2(edDomyslnaWielkoscPartii, rte::kZero, 0), opis,
                                                     18, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 500, true};
    RejestrujKontrolki(&m);
}

void TfrTprEdc::AfterCreate()
{
    // The product groups, and the technology's own group whatever it is, so that the fixed picker
    // keeps it on saving.
    QString wlasna;
    if (TvynTable *technologie = AppIF ? vyn::views::Tabela(IDX("MI_TPR")) : nullptr)
        technologie->SelectFieldPk(wlasna, QStringLiteral("FK_GPR"), QString::number(PkValue.toInt()));
    if (AppIF && m_grupa)
        m_grupa->SetView(vyn::views::Tabela(IDX("MI_GPR")), rte::kKod,
                         QStringLiteral(" WHERE PRODUKT = 1 OR ID = %1").arg(wlasna.toInt()), QString());
    TxfrEdycja::AfterCreate();
    if (TrybEdycji)
        cbFk_Gpr->setEnabled(false);
}

void TfrTprEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgZakladki);
    const int n = IDX("MI_TOP");
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciEtapy"));
    if (!element || !AppIF || !AppIF->ListFrames.Exs(n))
        return;   // the tab stays empty while the stage list is not registered
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), rte::kFkTpr},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), rte::kJeden},
                    {QStringLiteral("_@HIDE_TITLE"), rte::kJeden}};
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

void TfrTprEdc::lciWizualizacjaCaptionClick()
{
    wykres->RefreshGant(PkValue.toInt());
}
