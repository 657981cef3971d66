#pragma once

// Every mechanism that a recipe's rows may name.

#include "recipes/dish.h"

// Shopping.

// Bowls.

// Trays, fills and ovens.

// Work by hand.

// Creams and decorating.
