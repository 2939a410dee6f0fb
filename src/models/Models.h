/*
 * Declares the classes that Instrument::create() chooses from; they add no data of their own and
 * only answer with a name and a set of constants.
 */
#pragma once

#include "models/Instrument.h"

// The seven models. What sets them apart is the table in Models.cpp.

class AnvikInstrument final : public Instrument
{
public:
    // Static, because create() compares names before there is an instrument to ask.
    static QString modelName();

private:
    // Private here as in the base, whose public functions are the way to these constants.
    const Description& description() const override;
};

class BovraInstrument final : public Instrument
{
public:
    static QString modelName();

private:
    const Description& description() const override;
};

class CavroInstrument final : public Instrument
{
public:
    static QString modelName();

private:
    const Description& description() const override;
};

class DunelInstrument final : public Instrument
{
public:
    static QString modelName();

private:
    const Description& description() const override;
};

class ElvorInstrument final : public Instrument
{
public:
    static QString modelName();

private:
    const Description& description() const override;
};

class FenicInstrument final : public Instrument
{
public:
    static QString modelName();

private:
    const Description& description() const override;
};

class GarvoInstrument final : public Instrument
{
public:
    static QString modelName();

private:
    const Description& description() const override;
};
