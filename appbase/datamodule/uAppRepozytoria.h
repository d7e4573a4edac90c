// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppRepozytoria: the data module's grid styles and editor items as data, by name. Presentation
// definitions name them ("REPOSITORY=cxerKwota"); the grid and editor widgets build themselves
// from these records. Colours are RGB.

#include "pkgAppBase_export.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

namespace vyn::widgets {
class EditRepository;
class ImageList;
class StyleRepository;
}   // namespace vyn::widgets

struct TAppStyl
{
    QString Nazwa;
    QColor Tlo;                 // invalid: not assigned
    QColor Tekst;               // invalid: not assigned
    QString Czcionka;           // empty: not assigned
    int WysokoscCzcionki = 0;   // pixels; 0: not assigned
    bool Pogrubiona = false;
};

// Parts of the default table-view style sheet and the styles they take.
struct TAppArkuszStylow
{
    QString Nazwa;
    QString Parzyste, Nieparzyste, Zaznaczenie, Stopka, Naglowek;
};

enum class TAppRodzajEdytora {
    Waluta,
    Kalkulator,
    PasekPostepu,
    PoleWyboru,
    Data,
    Czas,
    Tekst,
    Memo,
    ListaWyboru,
    PrzyciskEdycji,
    Hiperlacze,
    GrupaOpcji,
    ListaObrazkow,
};

// The handler an editor item runs on its input (TAppNormalizatory).
enum class TAppNormalizator { Brak, Ilosc, DataNiePusta, IloscCalkowita, Ilosc4, KwotaBezZnaku };

struct TAppWartoscEdytora
{
    QVariant Wartosc;
    QString Opis;
    int Obrazek = -1;   // index in the 16-pixel action images; -1: none
};

struct TAppEdytor
{
    QString Nazwa;
    TAppRodzajEdytora Rodzaj = TAppRodzajEdytora::Tekst;
    QString FormatWyswietlania;   // FormatFloat / date format; empty: the editor's own
    bool SeparatorTysiecy = true;
    int MiejscaDziesietne = -1;   // -1: the editor's own
    bool TylkoDoOdczytu = false;
    Qt::Alignment Wyrownanie = Qt::AlignLeft;
    bool TylkoObrazki = false;   // image lists: pictures without descriptions
    bool BezObrazkow = false;    // image lists: no image list at all
    TAppNormalizator Normalizator = TAppNormalizator::Brak;
    QVariant WartoscDomyslna;
    std::vector<TAppWartoscEdytora> Wartosci;   // radio groups and image lists
    std::map<QString, QString> Inne;            // settings of one kind of editor
};

class PKGAPPBASE_EXPORT TAppRepozytoria
{
public:
    TAppRepozytoria() = delete;

    static const std::vector<TAppStyl> &Style();
    static const TAppArkuszStylow &ArkuszDomyslny();
    static const std::vector<TAppEdytor> &Edytory();
    // By name; null when there is none.
    static const TAppStyl *Styl(const QString &nazwa);
    static const TAppEdytor *Edytor(const QString &nazwa);
    // The data module's style repository (cxsrMain): these styles and the sheet "cxssDefault".
    static vyn::widgets::StyleRepository &cxsrMain();
    // The data module's edit repository (cxerMain): an item of each editor record, its handlers
    // the normalisers, its pictures from ilActions16.
    static vyn::widgets::EditRepository &cxerMain();
    // The data module's image lists: "ilActions16", "il1", "ilTabs", "cxilButtons", "ilButtons";
    // null for another name.
    static const vyn::widgets::ImageList *ListaObrazow(const QString &nazwa);
    // The description of the first value equal to the given one; empty when none matches.
    static QString OpisWartosci(const TAppEdytor &edytor, int wartosc);
};
