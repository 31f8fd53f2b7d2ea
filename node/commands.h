/*
 * Declares one entry point per node command. The groups cover wallet commands, chain commands,
 * sending, the two node lists and serving.
 */
#pragma once
#include <string>
#include <vector>

// Each command gets the arguments after its name and returns the exit code.
using Argumenty = std::vector<std::string>;

int polecenieInit(const Argumenty& argumenty);
int polecenieRestore(const Argumenty& argumenty);
int polecenieAddress(const Argumenty& argumenty);
int polecenieBalance(const Argumenty& argumenty);

int polecenieHeight(const Argumenty& argumenty);
int polecenieChain(const Argumenty& argumenty);
int polecenieValidate(const Argumenty& argumenty);
int polecenieMine(const Argumenty& argumenty);
int polecenieBroadcast(const Argumenty& argumenty);
int polecenieFork(const Argumenty& argumenty);

int polecenieSend(const Argumenty& argumenty);

int polecenieNodes(const Argumenty& argumenty);
int polecenieSeeds(const Argumenty& argumenty);

int polecenieServe(const Argumenty& argumenty);
