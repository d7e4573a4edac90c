#include "uvynLogOdbiorca.h"

TvynLogOdbiorca::~TvynLogOdbiorca() = default;
