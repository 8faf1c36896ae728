// Everything of the reactive-values module in one include.
#pragma once

#include "engine/reactive/disposable.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "engine/reactive/subject.h"
