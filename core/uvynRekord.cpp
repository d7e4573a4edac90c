#include "uvynRekord.h"

TvynRekord::TvynRekord(const TvynMap<QVariant> &rekord) : Rekord(rekord) {}

TvynRekord::~TvynRekord() = default;
