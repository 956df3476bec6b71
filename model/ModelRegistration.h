// Start-up registration of the model layer with the data hub: the equipment manager's
// factory and the result-reward and shop-box modules. The application calls it once,
// first thing, after the game layer has added its own three modules.
#pragma once

void RegisterModelDataServices();
