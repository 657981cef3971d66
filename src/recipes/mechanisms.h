#pragma once

// Every mechanism that a recipe's rows may name.

#include "recipes/dish.h"

// Shopping.
#include "recipes/steps/shops/basket_shop.h"
#include "recipes/steps/shops/beach_shop.h"
#include "recipes/steps/shops/cupboard_shop.h"
#include "recipes/steps/shops/trolley_shop.h"

// Bowls.
#include "recipes/steps/bowl.h"

// Trays, fills and ovens.
#include "recipes/steps/bouncing_tray.h"
#include "recipes/steps/hold_fill.h"
#include "recipes/steps/pan_oven.h"
#include "recipes/steps/scoop_fill.h"
#include "recipes/steps/tray_oven.h"

// Work by hand.
#include "recipes/steps/handwork/chop.h"
#include "recipes/steps/handwork/drop_and_tap.h"
#include "recipes/steps/handwork/garnish.h"
#include "recipes/steps/handwork/press_and_cut.h"
#include "recipes/steps/handwork/repeat_drop.h"
#include "recipes/steps/handwork/rub.h"
#include "recipes/steps/handwork/scoop_and_pipe.h"
#include "recipes/steps/handwork/transfer.h"

// Creams and decorating.
#include "recipes/steps/cone_machine.h"
#include "recipes/steps/cup_machine.h"
#include "recipes/steps/decorate.h"
#include "recipes/steps/dispenser.h"
#include "recipes/steps/topping.h"
#include "recipes/steps/train.h"
