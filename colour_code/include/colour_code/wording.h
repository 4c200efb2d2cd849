// Every line and message of the colour code, worded once for every
// front-end, one header per topic: colours and their meanings, codes read
// and written, the details of a reading, SMD markings and typed words. No
// line ends in a newline; front-ends add their own. Wording only words:
// whether a line is said is decided where it is asked for.
#pragma once

#include "colour_code/code_wording.h"
#include "colour_code/colour_wording.h"
#include "colour_code/detail_wording.h"
#include "colour_code/marking_wording.h"
#include "colour_code/typed_wording.h"
